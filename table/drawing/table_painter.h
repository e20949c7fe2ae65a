// The table painter: draws each area of the card table (hands, deck, the
// table with the play and the crib, score panels, round label, bubbles,
// turn timers) into its own cached picture when its content changes, and
// composes them over the table background. It decides nothing about the
// game: it draws from its arguments, the game state it is given to read,
// the artwork and the fonts.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "engine/game_state.h"
#include "engine/table_view.h"
#include "table/drawing/font_roles.h"
#include "table/drawing/table_layout.h"
#include "table/artwork/artwork.h"

namespace ruzaduvo::table {

// A panel field that shows nothing.
inline constexpr int kNoValue = engine::kPanelClearField;

class TablePainter {
 public:
  TablePainter(packs::Artwork& art, const engine::GameState& state);

  // Called with the window rectangle that changed.
  void SetChangedHandler(std::function<void(const QRect&)> handler) { changed_ = std::move(handler); }
  void SetWords(std::function<QString(const char*)> words) { words_ = std::move(words); }
  // The show as players say it, written under the breakdown panel.
  void SetCadence(std::function<QString(const engine::ShowBreakdown&)> cadence) { cadence_ = std::move(cadence); }
  void SetFonts(const FontRoles& fonts) { fonts_ = fonts; }
  const FontRoles& Fonts() const { return fonts_; }

  void SetScales(const TableScales& scales);
  const TableLayout& Layout() const { return layout_; }
  // The card faces or backs were reloaded: drop the prepared pictures.
  void ArtworkChanged();

  // Places every area and clears them (a new deal); shows the table.
  void LayOutTable();
  void SetTableVisible(bool visible);
  bool TableVisible() const { return visible_; }

  // The drawing routines the deal cycle calls.
  void DrawHand(int seat, bool faceUp);
  // Outlines cards of the bottom hand (slots 1..count; 0 skipped) over the
  // hand as last drawn, a hint that changes nothing; the next DrawHand of the
  // seat takes the outlines away.
  void OutlineHandCards(int seat, std::array<int, 2> marked);
  std::array<int, 2> OutlinedCards(int seat) const { return seat == 1 || seat == 2 ? outlined_[seat] : std::array<int, 2>{}; }
  void DrawDeck(bool showStarter, engine::CardCode starter);
  void ClearTable();
  void DrawPlayedCard(int position, engine::CardCode card);
  void DrawCribCard(int position, engine::CardCode card, bool faceUp);
  void ClearCribCard(int position);
  void DrawRunningCount(int count);
  void ShowCountBreakdown(const engine::ShowBreakdown& breakdown);
  void DrawScorePanel(int seat, bool initial, int total, int pegging, int crib, int hand, engine::StarKind star);
  void ShowGameResultPanels(int diffSeat1, int diffSeat2);
  void DrawRoundLabel(int dealNo);
  void SayBubble(int seat, const QString& text, char colour);
  void WriteOverTopHand(const QString& text);
  void DrawTurnTimer(int seat, int seconds);

  // The four-line chat strip of network games: shown or hidden, a line added
  // in the colour of the side (1..4) that typed it.
  void ShowChatStrip(bool visible, bool clearLines);
  void AddChatLine(int side, const QString& text);
  QString ChatLine(int line) const { return line >= 1 && line <= 4 ? chat_[line].first : QString(); }

  // Paints the background and every visible area that meets the rectangle.
  void Paint(QPainter& painter, const QRect& dirty) const;
  // What an area shows now (null before its first drawing).
  const QImage& AreaPicture(Area area) const { return images_[static_cast<int>(area)]; }
  // The background at the window size.
  const QImage& Background() const { return art_.TableBackground(); }

  // Hit tests in window pixels.
  int CardAtX(int seat, int windowX) const;  // hand slot 1..count or 0
  bool InHandRow(int seat, QPoint p) const;
  bool OverTableOrDeck(QPoint p) const;
  // The played card (1..10) or crib card (1..4) under the point, 0 when none.
  int PlayedCardAt(QPoint p) const;
  int CribCardAt(QPoint p) const;
  bool OverDeck(QPoint p) const { return layout_.AreaRect(Area::Deck).contains(p); }

  // The top-left corner of a card at a place, in window pixels. A hand slot
  // of seat 2 names the slot as it was before the last redraw of the hand
  // (the card that just left it); seat 1 and a card coming home use the
  // middle of the hand row.
  QPoint CardPoint(engine::CardPlace place, bool destination) const;
  // The card as it is drawn on the table, for the flying sprite.
  QImage CardPicture(engine::CardCode card, bool faceUp) const;
  QSize CardSize() const { return {art_.CardWidth(), art_.CardHeight()}; }

 private:
  struct PanelFields {
    bool resultShown = false;
    std::optional<int> total, pegging, middle, hand;
    int star = -1;  // 0 yellow, 1 red, -1 none
  };
  struct CribPlace {
    engine::CardCode card;
    bool faceUp = false;
  };

  QImage& AreaImage(Area area);
  QImage BeginArea(Area area) const;  // the area's piece of the background
  void Commit(Area area, QImage image);
  void DrawCard(QPainter& p, int x, int y, engine::CardCode card, bool faceUp) const;
  const QImage& PreparedCard(engine::CardCode card, bool faceUp) const;
  void RenderHand(int seat);
  void RenderStol();
  void RenderCadence(QPainter& p, const engine::ShowBreakdown& breakdown) const;
  void RenderPanel(int seat);
  void RenderMemo();
  QFont RoleFont(FontRole role, int designSize, bool bold = false) const;
  QString Word(const char* english) const { return words_ ? words_(english) : QString::fromUtf8(english); }
  QImage Frame(const char* small, const char* big, QSize size) const;

  packs::Artwork& art_;
  const engine::GameState& state_;
  std::function<void(const QRect&)> changed_;
  std::function<QString(const char*)> words_;
  std::function<QString(const engine::ShowBreakdown&)> cadence_;
  FontRoles fonts_;
  TableLayout layout_;
  bool visible_ = false;

  std::array<QImage, kAreaCount> images_;
  std::array<RowPlaces, 3> rows_{};
  std::array<RowPlaces, 3> previousRows_{};
  std::array<int, 3> rowCounts_{};
  std::array<engine::CardRow, 3> rowCards_{};
  std::array<bool, 3> rowOpen_{};
  std::array<std::array<int, 2>, 3> outlined_{};

  std::array<engine::CardCode, 11> played_{};
  std::array<CribPlace, 5> crib_{};
  int runningCount_ = -1;
  std::optional<engine::ShowBreakdown> breakdown_;
  std::array<PanelFields, 3> panels_{};
  std::array<std::pair<QString, QColor>, 5> chat_{};  // lines 1..4
  bool chatVisible_ = false;

  mutable QHash<int, QImage> preparedCards_;
};

}  // namespace ruzaduvo::table
