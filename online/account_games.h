// The bookkeeping of account games: the start charges the game on the
// service before it is played, the end settles it with the real result and
// closes the cycle of 20 games, and a closed cycle is filed under the
// account game number with a prize of Moxs for a top-ten place. Everything
// the player sees or waits for goes through AccountGameHooks; hooks left
// empty do nothing, do not wait and answer No, so a caller without a screen
// never hangs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "online/account_session.h"
#include "online/web_api_client.h"

namespace ruzaduvo::online {

inline constexpr int kAccountCycleLength = 20;
inline constexpr char kWrongSound[] = "WWrongs";
// The word-table texts of the messages.
inline constexpr char kCouldNotConnect[] = "Could not connect to server!";
inline constexpr char kRepeatQuestion[] = "Repeat?";
inline constexpr char kUnableToWriteResult[] = "Unable to write the result of the game!";

// A message made of word-table entries: each of `words` is an English
// word-table text that the window translates on its own, and `separator`
// goes between them untranslated. Window side:
//   Translated([&](const std::string& w) { return dialogs::Word(w, language).toStdString(); })
struct AccountMessage {
  std::vector<std::string> words;
  std::string separator;

  std::string Translated(const std::function<std::string(const std::string&)>& word) const;
  std::string English() const;  // untranslated, for logs and tests
  bool operator==(const AccountMessage&) const = default;
};

struct AccountGameHooks {
  std::function<void()> openAccountWindow;  // modal, from the start of an account game
  std::function<void(const std::string& sound)> playSound;
  std::function<void(int milliseconds)> wait;  // painting on, input held back
  std::function<void(const AccountMessage&)> tell;
  std::function<bool(const AccountMessage&)> askYesNo;
  std::function<void()> refreshIndicator;  // the main menu's account indicator
  // The end-of-series window for an account cycle just filed: the session's
  // cyclePlace, cycleScore and cyclePrize.
  std::function<void()> showCycleResult;
  RequestRunner runRequest;
};

// The account game button: opens the account window; when the player chose
// to play for the global rating there, charges the game on the service
// (one more game, counted at -50; cycle position and score at 0), trying the
// write three times. True when the game may start as an account game: the
// session's counters are then those from before the charge. When the charge
// cannot be made the player is told, logged out, and false comes back.
bool StartAccountGame(AccountSession& session, WebApiClient& client, const AccountGameHooks& hooks);

enum class AccountGameEnd {
  kNotAccountGame,  // not playing for the global rating: nothing done
  kGaveUp,          // the counters could not be written and the player said No
  kCounted,         // the result is counted
  kCycleCompleted,  // counted, and it was the last game of a cycle: submit it
};

// The end of an account game with its result `gameDiff` (v) and the cycle's
// score with it `scoreAll` (s): the service's counters settle the charge
// with v and move the cycle on (after 20 games: best score, one more cycle,
// position and score back to 0). Asks whether to repeat while the service
// cannot be reached. The account is back to plain logged in afterwards.
AccountGameEnd FinishAccountGame(AccountSession& session, WebApiClient& client, int gameDiff, int scoreAll,
                                 const AccountGameHooks& hooks);

// Moxs for a cycle's place: 25 for the first, 10 for the rest of the top ten.
int CyclePrize(int place);

// After kCycleCompleted (not in a LAN or tournament game): files the cycle's
// score under the account game number, credits the prize and reads the
// balance, fills the session's cyclePlace, cycleScore and cyclePrize (-1 when
// the credit failed) and shows the end-of-series window. Asks whether to
// repeat while the row cannot be written; false when the player gives up.
bool SubmitAccountCycle(AccountSession& session, WebApiClient& client, int scoreAll, const AccountGameHooks& hooks);

}  // namespace ruzaduvo::online
