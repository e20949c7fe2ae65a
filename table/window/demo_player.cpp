#include "table/window/demo_player.h"

#include <QApplication>
#include <QMouseEvent>

#include "engine/computer_player.h"
#include "table/window/main_window.h"

namespace ruzaduvo::table {

DemoPlayer::DemoPlayer(TForm1& form, int games, int stepMs) : form_(form), games_(games) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  timer_.start(stepMs);
}

void DemoPlayer::Tick() {
  if (form_.Busy() || QApplication::activeModalWidget()) return;
  if (form_.IntroShowing()) {
    if (form_.StartupDone()) form_.Image1Click();
    return;
  }
  if (form_.MenuShowing()) {
    if (finished_ >= games_) {
      timer_.stop();
      form_.close();
      return;
    }
    if (started_ > finished_) return;
    ++started_;
    if (form_.TourDemo()) {
      // The tournament picture: the lobby, a seat and the game from there.
      if (!form_.TourClick()) {
        timer_.stop();
        form_.EndDemo(1);
      }
      return;
    }
    if (form_.AccountDemo()) {
      // The account game picture of the menu, as a player clicks it.
      form_.AccountGameClick();
      if (!form_.State().TableActive) {
        // Refused: the account could not be charged. A few more tries, then
        // the demo ends with a failure rather than asking for ever.
        --started_;
        if (++refused_ >= 3) {
          timer_.stop();
          form_.EndDemo(1);
        }
      }
      return;
    }
    const int slot = form_.SlotOfPlayer(QStringLiteral("Demo"));
    form_.Menu().Button[slot]->click();
    return;
  }
  TableMove();
}

// A real click on the card's visible strip.
void DemoPlayer::ClickCard(int slot) {
  const QRect row = form_.Painter().Layout().HandRect(2);
  for (int x = row.left(); x < row.right(); x += 2) {
    if (form_.Painter().CardAtX(2, x) != slot) continue;
    const QPointF at(x + 2, row.top() + row.height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, form_.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, form_.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&form_, &press);
    QApplication::sendEvent(&form_, &release);
    return;
  }
}

void DemoPlayer::TableMove() {
  const engine::GameState& s = form_.State();
  if (!s.TableActive) return;
  if (s.Stage == engine::kStageResultShown) {
    if (form_.Button8->isVisible() && form_.Button8->isEnabled()) form_.Button8->click();
    return;
  }
  if (s.DealPhase == 1) {
    if (form_.Button7->isEnabled()) form_.Button7->click();
    return;
  }
  if (s.Stage == engine::kStageSeat2Discards) {
    int slot = 0;
    if (s.DiscardStep == 1 || s.DiscardStep == 3) {
      const auto choice = engine::ChooseDiscard(s.HandCards[2], s.HandRanks[2], s.HandValues[2], s.HandCount[2]);
      savedDiscard_ = s.HandCards[2][choice.second];
      slot = choice.first;
    } else {
      slot = 1;
      for (int p = 1; p <= s.HandCount[2]; ++p)
        if (s.HandCards[2][p] == savedDiscard_) slot = p;
    }
    ClickCard(slot);
    return;
  }
  if (s.Stage == engine::kStageSeat2Plays) {
    const int slot = engine::ChoosePlay(s.HandCards[2], s.HandRanks[2], s.HandValues[2], s.PlayCards, s.PlayRanks,
                                        s.PlayValues);
    if (slot > 0) ClickCard(slot);
    else if (form_.Button7->isEnabled()) form_.Button7->click();
    return;
  }
  if (form_.Button7->isEnabled() && s.Stage != engine::kStageSeat1Plays && s.Stage != engine::kStageSeat1Discards)
    form_.Button7->click();
}

}  // namespace ruzaduvo::table
