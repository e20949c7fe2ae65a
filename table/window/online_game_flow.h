// What a game means to the web services, for the main window: the start of
// an account game (the charge), its settlement at the end with the filing of
// a closed cycle and its prize, the result counts of every game, and the
// offer of a finished series against the computer to the world top ten.
#pragma once

#include <QWidget>

#include "engine/game_state.h"
#include "online/account_games.h"
#include "online/windows/online_menu.h"
#include "online/windows/online_services.h"
#include "records/counters.h"

namespace ruzaduvo::table {

class OnlineGameFlow {
 public:
  OnlineGameFlow(QWidget& window, online::OnlineServices& services, online::OnlineMenu& menu);

  // The account game picture: opens the account window and charges the game.
  // True when the game may start as an account game.
  bool StartAccountGame();
  // The account player's name and counters from before this game's charge.
  QString AccountNick() const;
  const online::TMoxGame& AccountCounters() const;

  // At the end of an account game, before the records: settles it with the
  // service and gives the account's rating after it.
  double SettleAccountGame(const engine::GameState& state);
  // After the records and the end-of-series window: a closed account cycle is
  // filed, the game counted, a finished local series offered to the world top ten.
  void GameOver(const engine::GameState& state, const records::GameOverOutcome& outcome);
  // An account game left before its end keeps its charge.
  void AccountGameLeft();

 private:
  online::AccountGameHooks Hooks();

  QWidget& window_;
  online::OnlineServices& services_;
  online::OnlineMenu& menu_;
  online::AccountGameEnd accountEnd_ = online::AccountGameEnd::kNotAccountGame;
};

}  // namespace ruzaduvo::table
