// The engine's presentation on the real window: each call of the deal cycle
// goes to the table painter, the table buttons, the card flight or the
// sounds.
#pragma once

#include <QAction>
#include <QString>
#include <functional>

#include "engine/table_view.h"
#include "table/drawing/table_painter.h"
#include "table/widgets/cards_button.h"
#include "table/window/card_flight.h"

namespace ruzaduvo::table {

struct TableControls {
  TMoxCardsButton* actionButton = nullptr;  // Button7
  TMoxCardsButton* exitButton = nullptr;    // Button8
  QAction* quit = nullptr;
  QAction* generalScore = nullptr;
  QAction* changeName = nullptr;
};

class TableViewAdapter final : public engine::TableView {
 public:
  TableViewAdapter(TablePainter& painter, CardFlight& flight, TableControls controls);

  void SetFlyCards(bool on) { flyCards_ = on; }
  // Called when the deal cycle starts or stops the computer's timer.
  std::function<void(bool running)> onTableTimer;
  // Places the two table buttons (they follow the window size).
  std::function<void()> onPlaceButtons;
  // Called as a deal starts, before the table is laid out (a new back).
  std::function<void()> onNewDeal;
  // A deal is on the table; its crib has been counted (the deal recorder).
  std::function<void()> onStartRecording, onSaveRecording;
  // The chat strip of network games: shown (lines cleared or kept), and its
  // input switched off.
  std::function<void(bool clearLines)> onChatStrip;
  std::function<void()> onDisableChat;
  // A show's count breakdown has just been drawn.
  std::function<void(const engine::ShowBreakdown&)> onShowBreakdown;
  const QString& RoundHint() const { return roundHint_; }
  bool TableTimerRunning() const { return tableTimer_; }

  void LayOutTable() override;
  void StartRecording() override;
  void SaveRecording() override;
  void PlaceTableButtons() override;
  void ClearTable() override;
  void DrawHand(int seat, bool faceUp) override;
  void DrawDeck(bool showStarter, engine::CardCode starter) override;
  void DrawPlayedCard(int position, engine::CardCode card) override;
  void DrawCribCard(int position, engine::CardCode card, bool faceUp) override;
  void ClearCribCard(int position) override;
  void DrawRunningCount(int count) override;
  void ShowCountBreakdown(const engine::ShowBreakdown& breakdown) override;
  void DrawScorePanel(int seat, bool initial, int total, int pegging, int crib, int hand,
                      engine::StarKind star) override;
  void ShowGameResultPanels(int diffSeat1, int diffSeat2) override;
  void DrawRoundLabel(int dealNo, std::string_view hint) override;
  void SayBubble(int seat, std::string_view text, engine::BubbleColour colour) override;
  void WriteOverTopHand(std::string_view text) override;
  void DrawTurnTimer(int seat, int seconds) override;
  void SetActionButton(std::string_view caption, bool enabled) override;
  void EnableActionButton(bool enabled) override;
  void SetExitButton(std::string_view caption, bool visible, bool enabled) override;
  void EnableTableMenu(bool quit, bool generalScore, bool changeName) override;
  void FlyCard(engine::CardPlace from, engine::CardPlace to, engine::CardCode card, bool faceUp) override;
  void PlayEffect(std::string_view name) override;
  void SetTableTimer(bool running) override;
  void NetworkShowPause() override;
  void ShowChatStrip(bool clearLines) override;
  void DisableChatInput() override;

 private:
  TablePainter& painter_;
  CardFlight& flight_;
  TableControls controls_;
  bool flyCards_ = true;
  bool tableTimer_ = false;
  QString roundHint_;
};

}  // namespace ruzaduvo::table
