#include "service_addresses.h"

#include "settings/settings_file.h"

namespace ruzaduvo::online {

namespace {

std::string Deciphered(const char* cipher, std::uint16_t key) {
  return settings::DecipherAddress(cipher, key).value_or("");
}

// "http://host:port/path" -> "/path"
std::string PathOf(const std::string& address) {
  const std::size_t scheme = address.find("://");
  const std::size_t slash = address.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return slash == std::string::npos ? "/" : address.substr(slash);
}

}  // namespace

ServiceAddresses BuiltInAddresses() {
  ServiceAddresses a;
  a.account = Deciphered(kAccountAddressCipher, kAccountAddressKey);
  a.records = Deciphered(settings::kDefaultRecordsAddressCipher, settings::kRecordsAddressKey);
  a.statistics = Deciphered(settings::kDefaultStatisticsAddressCipher, settings::kStatisticsAddressKey);
  a.tournament = Deciphered(kTournamentAddressCipher, kTournamentAddressKey);
  a.directory = Deciphered(kDirectoryAddressCipher, kDirectoryAddressKey);
  a.photos = Deciphered(kPhotosAddressCipher, kPhotosAddressKey);
  a.upload = Deciphered(kUploadAddressCipher, kUploadAddressKey);
  a.news = Deciphered(kNewsAddressCipher, kNewsAddressKey);
  a.ownAddress = Deciphered(kOwnAddressCipher, kOwnAddressKey);
  a.packs = Deciphered(kPacksAddressCipher, kPacksAddressKey);
  return a;
}

ServiceAddresses AddressesAt(std::string_view base) { return MovedTo(BuiltInAddresses(), base); }

ServiceAddresses MovedTo(ServiceAddresses a, std::string_view base) {
  for (std::string* address : {&a.account, &a.records, &a.statistics, &a.tournament, &a.directory, &a.photos, &a.upload,
                               &a.news, &a.ownAddress, &a.packs})
    *address = std::string(base) + PathOf(*address);
  return a;
}

std::optional<std::string> DirectoryValue(std::string_view text, std::string_view key) {
  const std::size_t at = text.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t start = at + key.size() + 1;
  if (start > text.size()) return std::string();
  std::string_view value = text.substr(start);
  return std::string(value.substr(0, value.find('#')));
}

DirectoryReading ReadDirectoryText(std::string_view text) {
  DirectoryReading r;
  r.chatClosed = DirectoryValue(text, "CTGamesPause").has_value();
  r.recordsClosed = DirectoryValue(text, "WTGamesPause").has_value();
  if (!r.recordsClosed) r.recordsCipher = DirectoryValue(text, "WTGamesPatt");
  r.statisticsCipher = DirectoryValue(text, "StatPath");
  r.accountCipher = DirectoryValue(text, "AccPath");
  r.downloadLink = DirectoryValue(text, "DownLoad_Link_Cribbage");
  r.storeLink = DirectoryValue(text, "Google_Play_Link_Cribbage");
  constexpr std::string_view kNewsKey = "NewsCribbage5.3";
  if (const std::size_t at = text.find(kNewsKey); at != std::string_view::npos && at + kNewsKey.size() < text.size()) {
    std::string_view rest = text.substr(at + kNewsKey.size() + 1);
    const std::size_t flagEnd = rest.find('#');
    r.newsFlag = std::string(rest.substr(0, flagEnd));
    std::string texts;
    rest = flagEnd == std::string_view::npos ? std::string_view{} : rest.substr(flagEnd + 1);
    for (int i = 0; i < 3 && !rest.empty(); ++i) {
      const std::size_t end = rest.find('#');
      texts += rest.substr(0, end);
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    r.newsText = texts;
  }
  return r;
}

void ApplyDirectory(const DirectoryReading& reading, ServiceAddresses& addresses) {
  auto apply = [](const std::optional<std::string>& cipher, std::uint16_t key, std::string& target) {
    if (!cipher) return;
    // Only a value that deciphers to a web address replaces one.
    const auto address = settings::DecipherAddress(*cipher, key);
    if (address && (address->starts_with("http://") || address->starts_with("https://"))) target = *address;
  };
  apply(reading.recordsCipher, settings::kRecordsAddressKey, addresses.records);
  apply(reading.statisticsCipher, settings::kStatisticsAddressKey, addresses.statistics);
  apply(reading.accountCipher, kAccountAddressKey, addresses.account);
}

}  // namespace ruzaduvo::online
