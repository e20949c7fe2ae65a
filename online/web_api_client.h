// WebApiClient: the one client through which every web request goes. Each
// request is a blocking form POST on one shared HTTP client; it returns a
// success flag (or the documented -1) and never throws.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "form_body.h"
#include "http_transport.h"
#include "service_addresses.h"
#include "web_records.h"

namespace ruzaduvo::online {

using TMoxTop10Rows = std::array<TMoxTop10, 10>;

// RegisterAccount's results.
enum RegisterResult : int { kRegistered = 0, kNickTaken = 1, kRegisterFailed = 2 };
// WriteClient's results.
enum SeatResult : int { kSeatDone = 0, kSeatRefused = 1, kSeatTaken = 2 };
// WriteClient's actions.
enum SeatAction : int { kSeatRelease = 0, kSeatTake = 1, kSeatLeave = 2 };

class WebApiClient {
 public:
  explicit WebApiClient(ServiceAddresses addresses = BuiltInAddresses());

  const ServiceAddresses& Addresses() const { return addresses_; }
  ServiceAddresses& Addresses() { return addresses_; }
  HttpTransport& Transport() { return http_; }

  // Account service.
  RegisterResult RegisterAccount(const TMoxUser& user);
  bool ReadAccount(const std::string& nick, const std::string& pw, TMoxUser& user);
  int ReadClubSize();
  int ReadRatingPlace(double rating);
  bool ReadTopTen(TMoxTop10Rows& rows);
  bool ReadMoxBalance(const std::string& nick, int& balance);
  bool CreditMox(const std::string& nick, const std::string& pw, int amount);
  bool ReadAccountInfo(const std::string& nick, TInfo14& info);  // true when fields were read
  bool WriteAccountInfo(const std::string& nick, const std::string& pw, const TInfo14& info);
  bool ReadGameCounters(const std::string& nick, const std::string& pw, TMoxGame& game);
  bool WriteGameCounters(const std::string& nick, const std::string& pw, const TMoxGame& game);

  // Records service.
  bool ReadRecords(int gid, TMoxRecords& rows);
  int CountRecords(int gid);
  bool ReadRecordsAround(int gid, const std::string& nick, const std::string& city, TMoxRecords& rows);
  int WriteRecord(int gid, const std::string& nick, const std::string& city, const std::string& country, int score,
                  const std::string& r7, const std::string& r9, const std::string& r10);

  // Statistics service.
  bool ReadStats(int gid, TMoxStat& stat);
  bool AddStartStats(int gid, int stat1, int stat2);
  bool AddLikeStats(int gid, int stat3, const std::string& stat4);
  bool AddResultStats(int gid, const std::array<int, 12>& results);

  // Tournament service.
  bool ReadTables(int gid, TMoxTables& tables);
  bool ReadServerInfo(int gid, char& status, std::string& message);
  // Every action names the player's own account in `client.Nick` with its
  // password, a leave or a release too (its other fields "X" and 0).
  SeatResult WriteClient(int gid, int table, int seat, SeatAction action, const TMoxClient& client,
                         const std::string& pw);
  bool ReadClient(int gid, int table, int seat, TMoxClient& client);
  bool ReadTourRating(int gid, const std::string& nick, int& first, int& second, int& third);
  bool ReadTourTopTen(int gid, char kind, TMoxRecords& rows);
  int ReadTourPlace(int gid, char kind, int value);

  // Plain downloads and the upload, each on a client of its own.
  bool ReadPhoto(const std::string& nick, std::string& jpeg);
  bool UploadPhoto(const std::string& nick, const std::string& pw, const std::string& jpeg);
  bool ReadDirectory(std::string& text);
  bool ReadNewsFile(std::string& text);
  std::string ReadOwnAddress();
  bool DownloadPack(const std::string& name, std::string& bytes);

 private:
  // Sends the form and gives the answer as UTF-8 text; nothing on a failed
  // transfer.
  std::optional<std::string> Send(const std::string& address, const Form& form, BodyForm bodyForm);
  std::optional<std::string> Download(const std::string& url);
  void StartReadTimeout();

  ServiceAddresses addresses_;
  HttpTransport http_;
};

}  // namespace ruzaduvo::online
