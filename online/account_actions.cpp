/*
 * Runs the account's steps against the web service: auto-login from the saved file, registration,
 * login, sign-out and refreshes, with each request going through RunRequest. Every step writes
 * into one AccountSession, which holds the state, the user record, the counters, the rating place
 * and the club size. A record is first read into a copy, so a failed read leaves session.user as
 * it was. LogIn and CreateAccount then read the details, and the refreshes do nothing unless the
 * session is logged in.
 */
#include "account_actions.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include "online/user_file.h"

namespace ruzaduvo::online {

namespace {

constexpr char kNoDate[] = "00.00.0000";
constexpr char kReserved[] = "xxx";

// The counters, then the place of their rating among all accounts.
void ReadResults(AccountSession& session, WebApiClient& client, const RequestRunner& run) {
  TMoxGame game;
  session.countersRead = ReadAccountCounters(client, session.user, game, run);
  if (!session.countersRead) return;
  session.game = game;
  // The place is asked only when the counters were read; a place of 0 or less keeps the one stored
  // before.
  const int place = RunRequest(run, -1, [&] { return client.ReadRatingPlace(game.Rating); });
  if (place > 0) session.ratingPlace = place;
}

// What the window shows of a freshly logged-in account.
void ReadAccountDetails(AccountSession& session, WebApiClient& client, const RequestRunner& run) {
  ReadResults(session, client, run);
  const int members = RunRequest(run, -1, [&] { return client.ReadClubSize(); });
  if (members >= 0) session.clubSize = members;
  TInfo14 info;
  // The request's result is not checked, so the info is stored either way.
  RunRequest(run, false, [&] { return client.ReadAccountInfo(session.user.Nick, info); });
  session.user.Info = info;
}

// The record as the service has it, the password as it was sent.
bool ReadAccountRecord(AccountSession& session, WebApiClient& client, const std::string& nick,
                       const std::string& password, const RequestRunner& run) {
  TMoxUser read = session.user;
  if (!RunRequest(run, false, [&] { return client.ReadAccount(nick, password, read); })) return false;
  // The password kept is the one that was sent, and its cipher text is made afresh from it.
  read.Pw = password;
  read.PwC = EncipherPassword(password);
  session.user = read;
  return true;
}

}  // namespace

std::string RegistrationDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  // The date is a two-digit day and month and a four-digit year joined by dots: ten characters,
  // which fit the 16-byte buffer.
  std::strftime(text, sizeof text, "%d.%m.%Y", &local);
  return text;
}

bool ReadAccountCounters(WebApiClient& client, const TMoxUser& user, TMoxGame& game, const RequestRunner& run) {
  // Best and KonL are not reset before the request: a marker in Best shows
  // whether the answer carried the counters at all.
  constexpr int kUnread = std::numeric_limits<int>::min();
  constexpr int kLargest = std::numeric_limits<int>::max() - 1;  // room for the one more game counted
  TMoxGame read;
  // Best starts at the lowest int; if it is still there after the request, the answer carried no
  // counters.
  read.Best = kUnread;
  if (!RunRequest(run, false, [&] { return client.ReadGameCounters(user.Nick, user.Pw, read); })) return false;
  // Counts must lie between 0 and INT_MAX - 1 and the rating must be finite; otherwise game keeps
  // its old values.
  const bool sane = read.Best != kUnread && read.Kon >= 0 && read.Kon <= kLargest && read.Sessions >= 0 &&
                    read.Sessions <= kLargest && read.KonL >= 0 && read.KonL <= kLargest && std::isfinite(read.Rating);
  if (!sane) return false;
  game = read;
  return true;
}

bool AutoLogin(AccountSession& session, WebApiClient& client, const std::filesystem::path& sharedFolder,
               const RequestRunner& run) {
  // The session reads as logged out until the account record has been read; userFile records only
  // whether a saved file was found.
  session.state = AccountState::kLoggedOut;
  const auto saved = ReadUserFile(sharedFolder);
  session.userFile = saved.has_value();
  if (!saved) return false;
  session.user.Nick = saved->nick;
  const auto password = LoginPassword(saved->pwC);
  if (!password) return false;
  session.user.Pw = *password;
  // The cipher text is rebuilt from the recovered password rather than copied from the file.
  session.user.PwC = EncipherPassword(*password);
  if (!ReadAccountRecord(session, client, saved->nick, *password, run)) return false;
  session.state = AccountState::kLoggedIn;
  return true;
}

RegisterResult CreateAccount(AccountSession& session, WebApiClient& client, const std::string& today,
                             const RequestRunner& run) {
  TMoxUser& u = session.user;
  u.DateR = today;
  u.R01 = u.R02 = u.R03 = kReserved;
  u.R04 = u.R05 = u.R06 = 0;
  const RegisterResult result = RunRequest(run, kRegisterFailed, [&] { return client.RegisterAccount(u); });
  // On a failed registration the date goes back to "00.00.0000", while the reserved fields keep
  // what was set above.
  if (result != kRegistered) {
    session.state = AccountState::kLoggedOut;
    u.DateR = kNoDate;
    return result;
  }
  // The session counts as logged in from here, even if the record cannot be read back after
  // registering.
  session.state = AccountState::kLoggedIn;
  u.PwC = EncipherPassword(u.Pw);
  const std::string nick = u.Nick, password = u.Pw;
  ReadAccountRecord(session, client, nick, password, run);
  ReadAccountDetails(session, client, run);
  return result;
}

bool LogIn(AccountSession& session, WebApiClient& client, const RequestRunner& run) {
  const std::string nick = session.user.Nick, password = session.user.Pw;
  if (!ReadAccountRecord(session, client, nick, password, run)) {
    session.state = AccountState::kLoggedOut;
    session.countersRead = false;
    session.clubSize = -1;
    return false;
  }
  session.state = AccountState::kLoggedIn;
  ReadAccountDetails(session, client, run);
  return true;
}

void SignOut(AccountSession& session) {
  session.state = AccountState::kLoggedOut;
  // Nick, Pw and PwC are kept, and LogIn reads them on its next run; clubSize is left as it was.
  session.user.R04 = session.user.R05 = session.user.R06 = 0;
  session.user.Info = {};
  session.game = {};
  session.countersRead = false;
  session.ratingPlace = 0;
}

bool RefreshResults(AccountSession& session, WebApiClient& client, const RequestRunner& run) {
  if (!session.LoggedIn()) return false;
  ReadResults(session, client, run);
  // A failed refresh leaves the old counters in session.game but reports false through
  // countersRead.
  return session.countersRead;
}

bool RefreshMoxBalance(AccountSession& session, WebApiClient& client, const RequestRunner& run) {
  if (!session.LoggedIn()) return false;
  int balance = 0;
  if (!RunRequest(run, false, [&] { return client.ReadMoxBalance(session.user.Nick, balance); })) return false;
  session.user.R04 = balance;
  return true;
}

bool SaveUserFile(AccountSession& session, const std::filesystem::path& sharedFolder) {
  if (!WriteUserFile(sharedFolder, {session.user.Nick, session.user.PwC})) return false;
  session.userFile = true;
  return true;
}

bool DeleteUserFile(AccountSession& session, const std::filesystem::path& sharedFolder) {
  const auto file = sharedFolder / kUserFileName;
  std::error_code ignored;
  // Errors from the removal are ignored; the result is judged by whether the file still exists
  // afterwards.
  std::filesystem::remove(file, ignored);
  std::error_code error;
  const bool there = std::filesystem::exists(file, error);
  session.userFile = there || error;  // a file that cannot even be looked at counts as still there
  return !session.userFile;
}

}  // namespace ruzaduvo::online
