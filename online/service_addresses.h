// Where the web services are. The built-in addresses are kept enciphered,
// each with its own key; the records and statistics addresses come from the
// settings, and the service directory may replace three of them for the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ruzaduvo::online {

inline constexpr std::uint16_t kAccountAddressKey = 0x52A7;
inline constexpr char kAccountAddressCipher[] = "OhMpxr1TgYGdLScZPuUML0FvPQ+WMIR5QBxh7T/g";
inline constexpr std::uint16_t kTournamentAddressKey = 0x1C4B;
inline constexpr char kTournamentAddressCipher[] = "dD/yUPs9dNOZI5DW6u94qaZrhXjeCzlayxSb";
inline constexpr std::uint16_t kDirectoryAddressKey = 0x7D13;
inline constexpr char kDirectoryAddressCipher[] = "Fey/ExxPhmkLC1Fw60irht+7Fzu9wACaV39VuhVPBT6k+Kk";
inline constexpr std::uint16_t kPhotosAddressKey = 0x2F68;
inline constexpr char kPhotosAddressCipher[] = "R2CWj+tUmkPBxhu/L7pZM6tJb6wKm7Pjo8P/LI0";
inline constexpr std::uint16_t kUploadAddressKey = 0x4B3C;
inline constexpr char kUploadAddressCipher[] = "I4ojr4YZSV6mzCgvErJtgJaVtZ9IaenhXrnVtBw2MGDB1iw";
inline constexpr std::uint16_t kNewsAddressKey = 0x6A55;
inline constexpr char kNewsAddressCipher[] = "AiFpRJRvFmOag34uSqPbkK4CCXwseUc65Ae53HOrfg";
inline constexpr std::uint16_t kOwnAddressKey = 0x3319;
inline constexpr char kOwnAddressCipher[] = "W3PmeQ7fh2G/FYZdyn2nyN0NUh3dIwkyOZ/pRYS3DZo";
// The maker's download folder of the packs and the station list.
inline constexpr std::uint16_t kPacksAddressKey = 0x5E0F;
inline constexpr char kPacksAddressCipher[] = "Nh/6eCSK3tV5AZmMpTfonz3qDnEdf0+DJhlLlThwd07lJDO/f1D00/ccIHc";

struct ServiceAddresses {
  std::string account, records, statistics, tournament;
  std::string directory, photos, upload, news, ownAddress, packs;
};

// The built-in addresses, deciphered; records and statistics from the
// settings' built-in values.
ServiceAddresses BuiltInAddresses();

// Every address with its scheme, host and port replaced by `base` (as
// "http://127.0.0.1:9000"), the path kept: for a server on another port.
ServiceAddresses AddressesAt(std::string_view base);
// The same for any set of addresses.
ServiceAddresses MovedTo(ServiceAddresses addresses, std::string_view base);

// What the service directory says, read from its text.
struct DirectoryReading {
  bool chatClosed = false;     // "CTGamesPause"
  bool recordsClosed = false;  // "WTGamesPause"
  std::optional<std::string> recordsCipher, statisticsCipher, accountCipher;
  std::optional<std::string> downloadLink, storeLink;
  std::optional<std::string> newsFlag, newsText;  // "NewsCribbage5.3": flag and the three texts joined
};

// A key's value: from one character after the key's first occurrence to the
// next "#" or the end; nothing when the key is absent.
std::optional<std::string> DirectoryValue(std::string_view text, std::string_view key);

DirectoryReading ReadDirectoryText(std::string_view text);

// Applies the reading to the addresses: the enciphered values that decipher
// to an address replace the records, statistics and account addresses.
void ApplyDirectory(const DirectoryReading& reading, ServiceAddresses& addresses);

}  // namespace ruzaduvo::online
