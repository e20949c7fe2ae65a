// The account of the player of this machine, kept for the run: the record
// the account service answered, the login state, whether a user file is
// saved, and what the account window last read (counters, place, club size).
// The account window, the account games and the menu's indicators all read
// and change this one object.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "online/web_records.h"

namespace ruzaduvo::online {

enum class AccountState : int {
  kLoggedOut = 1,      // no account in use
  kLoggedIn = 2,       // logged in
  kPlayingRating = 3,  // logged in, and the next game is an account game
};

struct AccountSession {
  TMoxUser user;  // Pw as typed (UTF-8); PwC enciphered from it
  AccountState state = AccountState::kLoggedOut;
  bool userFile = false;  // "MoxUser.mox" exists in the shared folder

  // The counters of this game as last read (the local copy).
  TMoxGame game;
  bool countersRead = false;
  int ratingPlace = 0;
  int clubSize = -1;  // -1 until read

  // The last account cycle filed, for the end-of-game window: its place (0
  // when none was filed), its score and its prize of Moxs (-1 when the credit
  // failed, 0 without a prize).
  int cyclePlace = 0;
  int cycleScore = 0;
  int cyclePrize = 0;

  bool LoggedIn() const { return state != AccountState::kLoggedOut; }
  bool PlayingRating() const { return state == AccountState::kPlayingRating; }
  // The "Play global rating" box moves a logged-in account between 2 and 3.
  void PlayRating(bool on) {
    if (LoggedIn()) state = on ? AccountState::kPlayingRating : AccountState::kLoggedIn;
  }
  // After every account game, finished or left, the account is back to
  // plain logged in.
  void EndAccountGame() {
    if (PlayingRating()) state = AccountState::kLoggedIn;
  }
};

// Runs one blocking web request. A window passes one that keeps painting
// while the request runs (AwaitRequest); without one the request is simply
// called. Only the request itself runs inside: the session is changed by the
// caller's thread afterwards.
using RequestRunner = std::function<void(const std::function<void()>&)>;

// The result of `request` run through `run`; `failed` when the runner did
// not call it.
template <typename Result, typename Request>
Result RunRequest(const RequestRunner& run, Result failed, Request&& request) {
  if (!run) return request();
  std::optional<Result> result;
  run([&] { result.emplace(request()); });
  return result ? std::move(*result) : failed;
}

}  // namespace ruzaduvo::online
