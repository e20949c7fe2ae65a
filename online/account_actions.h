// What the account window's buttons and the start-up login do to the
// account of this machine: log in from the user file, create an account,
// log in and out, refresh what the tabs show, save and delete the user file.
// Each takes the session, changes it, and leaves what the player is told to
// the caller. Web requests go through `run` (see RequestRunner).
#pragma once

#include <filesystem>
#include <string>

#include "online/account_session.h"
#include "online/web_api_client.h"

namespace ruzaduvo::online {

// Today's date as an account's registration date: "dd.mm.yyyy".
std::string RegistrationDate();

// ReadGameCounters that also fails on a refused or garbled answer (the
// request itself reports those as read, with the counters zeroed), so that
// nothing is ever counted on from counters the service did not send.
bool ReadAccountCounters(WebApiClient& client, const TMoxUser& user, TMoxGame& game, const RequestRunner& run = {});

// At start-up: logs in with the user file of `sharedFolder`, the stored
// password with every space, "#" and "$" made "-". No file, a file that is
// not a user file or a refused login leave the state logged out (the nick of
// a readable file is kept in the record for the window). True when logged in.
bool AutoLogin(AccountSession& session, WebApiClient& client, const std::filesystem::path& sharedFolder,
               const RequestRunner& run = {});

// "Create an account" with the record as the window filled it. On
// kRegistered the account is logged in and read back with its counters,
// rating place, club size and own information; otherwise it stays logged out
// with no registration date. The caller shows the message of the result.
RegisterResult CreateAccount(AccountSession& session, WebApiClient& client,
                             const std::string& today = RegistrationDate(), const RequestRunner& run = {});

// "Login to account" with the nick and password as typed into the record
// (the password is sent exactly as typed). On success the record is the
// service's, and the counters, rating place, club size and own information
// are read. False ("Login failed!"): logged out, counters and club size
// unread.
bool LogIn(AccountSession& session, WebApiClient& client, const RequestRunner& run = {});

// "Sign out": logged out, the balance and everything read for the account
// dropped; the nick and password stay in the record.
void SignOut(AccountSession& session);

// The "My results" tab's refresh: the counters and the rating's place.
bool RefreshResults(AccountSession& session, WebApiClient& client, const RequestRunner& run = {});
// The "Moxs" tab's refresh: the balance into R04 (kept when the read fails).
bool RefreshMoxBalance(AccountSession& session, WebApiClient& client, const RequestRunner& run = {});

// "Save": writes the user file (nick and PwC); the user-file flag is set.
// A failed write changes nothing and gives false.
bool SaveUserFile(AccountSession& session, const std::filesystem::path& sharedFolder);
// "Delete": removes the user file; the flag then says whether it is still
// there. True when it is gone.
bool DeleteUserFile(AccountSession& session, const std::filesystem::path& sharedFolder);

}  // namespace ruzaduvo::online
