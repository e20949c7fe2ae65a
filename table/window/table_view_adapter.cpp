#include "table/window/table_view_adapter.h"

#include <QEventLoop>
#include <QTimer>

#include "table/sound/sound.h"
#include "table/window/ui_words.h"

namespace ruzaduvo::table {

TableViewAdapter::TableViewAdapter(TablePainter& painter, CardFlight& flight, TableControls controls)
    : painter_(painter), flight_(flight), controls_(controls) {}

void TableViewAdapter::LayOutTable() {
  if (onNewDeal) onNewDeal();
  painter_.LayOutTable();
}
void TableViewAdapter::StartRecording() {
  if (onStartRecording) onStartRecording();
}
void TableViewAdapter::SaveRecording() {
  if (onSaveRecording) onSaveRecording();
}
void TableViewAdapter::PlaceTableButtons() {
  if (onPlaceButtons) onPlaceButtons();
}
void TableViewAdapter::ClearTable() { painter_.ClearTable(); }
void TableViewAdapter::DrawHand(int seat, bool faceUp) { painter_.DrawHand(seat, faceUp); }
void TableViewAdapter::DrawDeck(bool showStarter, engine::CardCode starter) {
  painter_.DrawDeck(showStarter, starter);
}
void TableViewAdapter::DrawPlayedCard(int position, engine::CardCode card) { painter_.DrawPlayedCard(position, card); }
void TableViewAdapter::DrawCribCard(int position, engine::CardCode card, bool faceUp) {
  painter_.DrawCribCard(position, card, faceUp);
}
void TableViewAdapter::ClearCribCard(int position) { painter_.ClearCribCard(position); }
void TableViewAdapter::DrawRunningCount(int count) { painter_.DrawRunningCount(count); }
void TableViewAdapter::ShowCountBreakdown(const engine::ShowBreakdown& breakdown) {
  painter_.ShowCountBreakdown(breakdown);
  if (onShowBreakdown) onShowBreakdown(breakdown);
}
void TableViewAdapter::DrawScorePanel(int seat, bool initial, int total, int pegging, int crib, int hand,
                                      engine::StarKind star) {
  painter_.DrawScorePanel(seat, initial, total, pegging, crib, hand, star);
}
void TableViewAdapter::ShowGameResultPanels(int diffSeat1, int diffSeat2) {
  painter_.ShowGameResultPanels(diffSeat1, diffSeat2);
}
void TableViewAdapter::DrawRoundLabel(int dealNo, std::string_view hint) {
  roundHint_ = Utf8(hint);
  painter_.DrawRoundLabel(dealNo);
}
void TableViewAdapter::SayBubble(int seat, std::string_view text, engine::BubbleColour colour) {
  painter_.SayBubble(seat, Utf8(text), static_cast<char>(colour));
}
void TableViewAdapter::WriteOverTopHand(std::string_view text) { painter_.WriteOverTopHand(Utf8(text)); }
void TableViewAdapter::DrawTurnTimer(int seat, int seconds) { painter_.DrawTurnTimer(seat, seconds); }

void TableViewAdapter::SetActionButton(std::string_view caption, bool enabled) {
  if (!controls_.actionButton) return;
  controls_.actionButton->setText(Utf8(caption));
  controls_.actionButton->setEnabled(enabled);
  controls_.actionButton->show();
}

void TableViewAdapter::EnableActionButton(bool enabled) {
  if (controls_.actionButton) controls_.actionButton->setEnabled(enabled);
}

void TableViewAdapter::SetExitButton(std::string_view caption, bool visible, bool enabled) {
  if (!controls_.exitButton) return;
  controls_.exitButton->setText(Utf8(caption));
  controls_.exitButton->setVisible(visible);
  controls_.exitButton->setEnabled(enabled);
}

void TableViewAdapter::EnableTableMenu(bool quit, bool generalScore, bool changeName) {
  if (controls_.quit) controls_.quit->setEnabled(quit);
  if (controls_.generalScore) controls_.generalScore->setEnabled(generalScore);
  if (controls_.changeName) controls_.changeName->setEnabled(changeName);
}

void TableViewAdapter::FlyCard(engine::CardPlace from, engine::CardPlace to, engine::CardCode card, bool faceUp) {
  if (!flyCards_ || !painter_.TableVisible()) return;
  flight_.Fly(painter_.CardPoint(from, false), painter_.CardPoint(to, true), painter_.CardPicture(card, faceUp));
}

void TableViewAdapter::PlayEffect(std::string_view name) { table::PlayEffect(name, false); }

void TableViewAdapter::SetTableTimer(bool running) {
  tableTimer_ = running;
  if (onTableTimer) onTableTimer(running);
}

}  // namespace ruzaduvo::table

namespace ruzaduvo::table {

// The wait after a show in a network game: the window keeps painting and
// the connection keeps reading, but clicks wait until it is over.
void TableViewAdapter::NetworkShowPause() {
  QEventLoop loop;
  QTimer::singleShot(2500, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TableViewAdapter::ShowChatStrip(bool clearLines) {
  if (onChatStrip) onChatStrip(clearLines);
}

void TableViewAdapter::DisableChatInput() {
  if (onDisableChat) onDisableChat();
}

}  // namespace ruzaduvo::table
