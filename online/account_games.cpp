/*
 * Charges an account game on the service before it is played, settles it with the real result at
 * its end, and files a completed cycle with its prize. StartAccountGame reads the counters, writes
 * a charge with one more game at the charged rating and the cycle position and score at 0, trying
 * three times. FinishAccountGame reads the counters back, settles the rating and either moves the
 * cycle on or closes it. SubmitAccountCycle then files the score, credits the prize and reads the
 * balance. All four share the session's game, countersRead, state and cycle fields, and reach the
 * player only through QuietHooks.
 */
#include "account_games.h"

#include <algorithm>
#include <iterator>

#include "online/account_actions.h"
#include "online/account_rating.h"

namespace ruzaduvo::online {

namespace {

// The number of entries sets the number of retries: with two waits, the loop in WriteCharge makes
// three tries in all.
constexpr int kChargeWaits[] = {2000, 3000};  // before the second and the third try
// Goes between the two words of the repeat question, so the question stands on its own line.
constexpr char kLineBreak[] = "\n\r";

// The hooks with their quiet defaults.
class QuietHooks {
 public:
  // Holds a reference to the caller's hooks, so an instance must not outlive them; each use here
  // is local to one call.
  explicit QuietHooks(const AccountGameHooks& hooks) : h_(hooks) {}
  void Call(const std::function<void()>& hook) const {
    if (hook) hook();
  }
  void Sound(const std::string& name) const {
    if (h_.playSound) h_.playSound(name);
  }
  void Wait(int milliseconds) const {
    if (h_.wait) h_.wait(milliseconds);
  }
  void Tell(const AccountMessage& message) const {
    if (h_.tell) h_.tell(message);
  }
  // An empty askYesNo answers No, so the retry loops below end instead of spinning without a
  // screen.
  bool Ask(const AccountMessage& message) const { return h_.askYesNo && h_.askYesNo(message); }

 private:
  const AccountGameHooks& h_;
};

// When the runner does not call the request, this gives false, the same as a refused write.
bool WriteCounters(WebApiClient& client, const TMoxUser& user, const TMoxGame& game, const RequestRunner& run) {
  return RunRequest(run, false, [&] { return client.WriteGameCounters(user.Nick, user.Pw, game); });
}

// Three tries of the charge, the second and third after a wait.
bool WriteCharge(WebApiClient& client, const TMoxUser& user, const TMoxGame& charge, const AccountGameHooks& hooks) {
  const QuietHooks show(hooks);
  // Trace: try 0 fails, then a sound and a wait of 2000 ms; try 1 fails, then a sound and a wait
  // of 3000 ms; try 2 fails, then a sound and false. Every failed try plays the sound, the last
  // one included.
  for (int attempt = 0;; ++attempt) {
    if (WriteCounters(client, user, charge, hooks.runRequest)) return true;
    show.Sound(kWrongSound);
    if (attempt == static_cast<int>(std::size(kChargeWaits))) return false;
    show.Wait(kChargeWaits[attempt]);
  }
}

}  // namespace

// Joins the words with the separator; with an empty `word` function each word goes in
// untranslated.
std::string AccountMessage::Translated(const std::function<std::string(const std::string&)>& word) const {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += separator;
    text += word ? word(words[i]) : words[i];
  }
  return text;
}

std::string AccountMessage::English() const { return Translated({}); }

bool StartAccountGame(AccountSession& session, WebApiClient& client, const AccountGameHooks& hooks) {
  const QuietHooks show(hooks);
  // These are remembered so that the indicator is refreshed only when the window changed the login
  // or the nick.
  const AccountState stateBefore = session.state;
  const std::string nickBefore = session.user.Nick;
  show.Call(hooks.openAccountWindow);
  if (!session.PlayingRating()) {
    if (session.state != stateBefore || session.user.Nick != nickBefore) show.Call(hooks.refreshIndicator);
    return false;
  }
  TMoxGame before;
  // The counters from before the charge become the session's copy; FinishAccountGame later takes
  // the cycle position from it.
  if (ReadAccountCounters(client, session.user, before, hooks.runRequest)) {
    session.game = before;
    session.countersRead = true;
    TMoxGame charge = before;
    // Example: Kon 9 gives a charge with Kon 10, the rating charged from 9 games, and KonL and
    // Score at 0 on the service.
    charge.Kon = before.Kon + 1;
    charge.Rating = ChargedRating(before.Kon, before.Rating);
    charge.KonL = 0;
    charge.Score = 0;
    if (WriteCharge(client, session.user, charge, hooks)) return true;
  }
  // Reached both when the read fails and when all three writes fail.
  show.Tell({{kCouldNotConnect}, {}});
  session.state = AccountState::kLoggedOut;
  show.Call(hooks.refreshIndicator);
  return false;
}

AccountGameEnd FinishAccountGame(AccountSession& session, WebApiClient& client, int gameDiff, int scoreAll,
                                 const AccountGameHooks& hooks) {
  if (!session.PlayingRating()) return AccountGameEnd::kNotAccountGame;
  const QuietHooks show(hooks);
  // This is taken from the local copy because the charge wrote 0 to the service's KonL.
  const int gamesInCycle = session.game.KonL;  // k: the cycle's games before this one
  // Example: KonL 19 gives 19 + 1 >= 20, so this game closes the cycle.
  const bool cycleEnds = gamesInCycle + 1 >= kAccountCycleLength;
  for (;;) {
    TMoxGame read;
    // The count read back includes the charge made at the start; without
    // it there is nothing to settle.
    if (ReadAccountCounters(client, session.user, read, hooks.runRequest)) {
      // read.Kon already includes the start's charge; a count below 1 gives no rating and skips
      // the write.
      if (const auto rating = SettledRating(read.Kon, read.Rating, gameDiff)) {
        TMoxGame settled = read;
        settled.Rating = *rating;
        if (cycleEnds) {
          settled.Best = std::max(settled.Best, scoreAll);
          settled.Sessions += 1;
          settled.KonL = 0;
          settled.Score = 0;
        } else {
          settled.KonL = gamesInCycle + 1;
          settled.Score = scoreAll;
        }
        if (WriteCounters(client, session.user, settled, hooks.runRequest)) {
          session.game = settled;
          session.countersRead = true;
          session.EndAccountGame();
          return cycleEnds ? AccountGameEnd::kCycleCompleted : AccountGameEnd::kCounted;
        }
        // After a failed write the local copy takes what was read from the service.
        session.game = read;
      }
    }
    // Puts back the cycle position from before the charge, in place of the 0 that the read
    // counters carry.
    session.game.KonL = gamesInCycle;
    if (!show.Ask({{kCouldNotConnect, kRepeatQuestion}, kLineBreak})) break;
  }
  // Giving up still ends the account game; the charge written at the start stays on the service.
  session.EndAccountGame();
  return AccountGameEnd::kGaveUp;
}

// Examples: place 1 gives 25, place 5 gives 10, and place 11, 0 or -1 gives 0.
int CyclePrize(int place) {
  if (place == 1) return 25;
  if (place >= 2 && place <= 10) return 10;
  return 0;
}

bool SubmitAccountCycle(AccountSession& session, WebApiClient& client, int scoreAll, const AccountGameHooks& hooks) {
  const QuietHooks show(hooks);
  const TMoxUser& u = session.user;
  // These are reset first, so a give-up leaves place 0 and prize 0 beside this score.
  session.cyclePlace = 0;
  session.cycleScore = scoreAll;
  session.cyclePrize = 0;
  int place = -1;
  for (;;) {
    // A place below 1, including the -1 used when the runner does not call the request, counts as
    // a failed write.
    place = RunRequest(hooks.runRequest, -1, [&] {
      return client.WriteRecord(kAccountGameNumber, u.Nick, u.City, u.Country1, scoreAll, std::string(1, u.Sex), "#",
                                "#");
    });
    if (place >= 1) break;
    if (!show.Ask({{kUnableToWriteResult, kRepeatQuestion}, " "})) return false;
  }
  session.cyclePlace = place;
  const int prize = CyclePrize(place);
  session.cyclePrize = prize;
  // A failed credit marks the prize -1 and skips the balance read; without a prize the balance is
  // still read.
  if (prize > 0 && !RunRequest(hooks.runRequest, false, [&] { return client.CreditMox(u.Nick, u.Pw, prize); })) {
    session.cyclePrize = -1;
  } else {
    int balance = 0;
    if (RunRequest(hooks.runRequest, false, [&] { return client.ReadMoxBalance(u.Nick, balance); }))
      session.user.R04 = balance;
  }
  // The window is shown even when the credit failed, with cyclePrize at -1.
  show.Call(hooks.showCycleResult);
  return true;
}

}  // namespace ruzaduvo::online
