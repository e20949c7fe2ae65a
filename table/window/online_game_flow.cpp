#include "table/window/online_game_flow.h"

#include <QEventLoop>
#include <QTimer>

#include "online/start_and_result_stats.h"
#include "table/sound/sound.h"
#include "table/window/messages.h"
#include "table/window/result_dialogs.h"
#include "table/window/ui_words.h"

namespace ruzaduvo::table {

OnlineGameFlow::OnlineGameFlow(QWidget& window, online::OnlineServices& services, online::OnlineMenu& menu)
    : window_(window), services_(services), menu_(menu) {}

online::AccountGameHooks OnlineGameFlow::Hooks() {
  online::AccountGameHooks hooks;
  const auto text = [](const online::AccountMessage& m) {
    return QString::fromStdString(m.Translated([](const std::string& w) { return Word(w).toStdString(); }));
  };
  hooks.openAccountWindow = [this] { menu_.OpenAccountWindow(true); };
  hooks.playSound = [](const std::string& sound) { table::PlayEffect(sound.c_str(), false); };
  // The waits between tries: painting goes on, clicks wait.
  hooks.wait = [](int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  };
  hooks.tell = [this, text](const online::AccountMessage& m) { Tell(&window_, text(m)); };
  hooks.askYesNo = [this, text](const online::AccountMessage& m) { return Ask(&window_, text(m)); };
  hooks.refreshIndicator = [this] { menu_.RefreshIndicator(); };
  hooks.showCycleResult = [this] {
    const online::AccountSession& s = services_.Session();
    table::PlayEffect(TFormEndGame::EffectFor(s.cyclePlace), false);
    TFormEndGame dialog(&window_, s.cyclePlace, s.cycleScore, SeriesGameKind::Account, s.cyclePrize);
    RunModal(dialog, 1500);
  };
  hooks.runRequest = services_.Runner();
  return hooks;
}

bool OnlineGameFlow::StartAccountGame() {
  accountEnd_ = online::AccountGameEnd::kNotAccountGame;
  return online::StartAccountGame(services_.Session(), services_.Client(), Hooks());
}

QString OnlineGameFlow::AccountNick() const { return QString::fromStdString(services_.Session().user.Nick); }

const online::TMoxGame& OnlineGameFlow::AccountCounters() const { return services_.Session().game; }

double OnlineGameFlow::SettleAccountGame(const engine::GameState& state) {
  accountEnd_ = online::FinishAccountGame(services_.Session(), services_.Client(), state.GameDiff, state.ScoreAll,
                                          Hooks());
  return services_.Session().game.Rating;
}

void OnlineGameFlow::GameOver(const engine::GameState& state, const records::GameOverOutcome& outcome) {
  const bool account = state.PlayerSlot == engine::kSlotAccount;
  if (account && accountEnd_ == online::AccountGameEnd::kCycleCompleted)
    online::SubmitAccountCycle(services_.Session(), services_.Client(), state.ScoreAll, Hooks());
  accountEnd_ = online::AccountGameEnd::kNotAccountGame;

  online::GameResultFacts facts;
  facts.against = state.IsNetwork() ? online::PlayedAgainst::kLan : online::PlayedAgainst::kComputer;
  facts.lanHost = state.Mode == engine::TableMode::LanHost;
  facts.cycleEnd = !state.IsNetwork() && state.KonNo % 20 == 0;
  facts.gameDiff = state.GameDiff;
  online::CountGameResult(services_.Client(), facts, services_.Runner());

  // A finished series of games with the computer may go to the world top ten.
  if (!account && !state.IsNetwork() && outcome.series_ended) menu_.SubmitCycleResult(outcome.series.SeriesScore);
  menu_.RefreshIndicator();
}

void OnlineGameFlow::AccountGameLeft() { services_.Session().EndAccountGame(); }

}  // namespace ruzaduvo::table
