#include "table/drawing/table_painter.h"

#include <QPainter>

#include "common/rounding.h"
#include "table/drawing/own_picture.h"
#include "table/drawing/primitives.h"

namespace ruzaduvo::table {

using common::RoundHalfEven;
using engine::CardCode;

namespace {

constexpr int kCribX[5] = {0, 321, 348, 321, 348};
constexpr int kCribY[5] = {0, 3, 3, 101, 101};

int CardKey(CardCode card) {
  const int suit = engine::SuitIndex(card.suit);
  const int rank = engine::RankNumber(card.rank);
  return suit < 0 || rank == 0 ? -1 : rank * 4 + suit;
}

QString SignedNumber(int value) { return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value); }

}  // namespace

TablePainter::TablePainter(packs::Artwork& art, const engine::GameState& state) : art_(art), state_(state) {}

void TablePainter::SetScales(const TableScales& scales) {
  layout_.SetScales(scales);
  layout_.LayOutTable(art_.CardHeight());
  ArtworkChanged();
}

void TablePainter::ArtworkChanged() { preparedCards_.clear(); }

QFont TablePainter::RoleFont(FontRole role, int designSize, bool bold) const {
  return fonts_.Font(role, fonts_.ScaledFontSize(layout_.S(designSize), role), bold);
}

QImage& TablePainter::AreaImage(Area area) { return images_[static_cast<int>(area)]; }

QImage TablePainter::BeginArea(Area area) const {
  const QRect r = layout_.AreaRect(area);
  QImage image(r.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  const QImage& background = art_.TableBackground();
  if (background.isNull()) {
    image.fill(QColor(0, 128, 0));
  } else {
    QPainter p(&image);
    p.drawImage(QPoint(0, 0), background, r);
  }
  return image;
}

void TablePainter::Commit(Area area, QImage image) {
  AreaImage(area) = std::move(image);
  if (visible_ && changed_) changed_(layout_.AreaRect(area));
}

QImage TablePainter::Frame(const char* small, const char* big, QSize size) const {
  if (layout_.Scales().windowSizeMode == 1) return OwnPicture(QString::fromLatin1(small));
  return OwnPicture(QString::fromLatin1(big)).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// ------------------------------------------------------------------ layout

void TablePainter::LayOutTable() {
  layout_.LayOutTable(art_.CardHeight());
  rows_ = {};
  previousRows_ = {};
  rowCounts_ = {};
  outlined_ = {};
  played_ = {};
  crib_ = {};
  runningCount_ = -1;
  breakdown_.reset();
  const QImage memo = AreaImage(Area::Memo);
  for (auto& image : images_) image = QImage();
  if (chatVisible_) AreaImage(Area::Memo) = memo;
  for (Area a : {Area::Hand1, Area::Hand2, Area::Tab1, Area::Tab2, Area::Say1, Area::Say2, Area::Deck, Area::Stol,
                 Area::Kon})
    AreaImage(a) = BeginArea(a);
  SetTableVisible(true);
}

void TablePainter::SetTableVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  if (changed_) changed_(QRect(QPoint(0, 0), layout_.ClientSize()));
}

// ------------------------------------------------------------------- cards

const QImage& TablePainter::PreparedCard(CardCode card, bool faceUp) const {
  const int key = faceUp ? CardKey(card) : 1000 + art_.BackIndex();
  auto it = preparedCards_.find(key);
  if (it != preparedCards_.end()) return *it;
  const QImage source = faceUp ? art_.CardFace(card) : art_.CardBack();
  QImage prepared;
  if (art_.CardPictureMode() == 1) {
    prepared = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  } else {
    prepared = RoundedCardPicture(source, art_.CardWidth(), art_.CardHeight(), layout_.S(8))
                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  return *preparedCards_.insert(key, prepared);
}

void TablePainter::DrawCard(QPainter& p, int x, int y, CardCode card, bool faceUp) const {
  if (faceUp && card.IsEmpty()) return;
  if (art_.CardPictureMode() == 1) {
    p.save();
    p.setPen(Qt::black);
    p.drawLine(x + 2, y, x + 68, y);
    p.drawLine(x + 2, y + 95, x + 68, y + 95);
    p.drawLine(x, y + 2, x, y + 93);
    p.drawLine(x + 70, y + 2, x + 70, y + 93);
    p.restore();
    p.drawImage(x + 1, y + 1, PreparedCard(card, faceUp));
  } else {
    p.drawImage(x, y, PreparedCard(card, faceUp));
  }
}

QImage TablePainter::CardPicture(CardCode card, bool faceUp) const {
  QImage image(CardSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  DrawCard(p, 0, 0, card, faceUp);
  return image;
}

void TablePainter::DrawHand(int seat, bool faceUp) {
  if (seat != 1 && seat != 2) return;
  const Area area = seat == 1 ? Area::Hand1 : Area::Hand2;
  const int count = std::clamp(state_.HandCount[seat], 0, kMaxRowCards);
  previousRows_[seat] = rows_[seat];
  rows_[seat] = LayOutHandRow(0, layout_.AreaRect(area).width(), count, art_.CardWidth());
  rowCounts_[seat] = count;
  rowCards_[seat] = state_.HandCards[seat];
  rowOpen_[seat] = seat == 2 || faceUp || state_.RevealOpponent;
  outlined_[seat] = {};
  RenderHand(seat);
}

void TablePainter::OutlineHandCards(int seat, std::array<int, 2> marked) {
  if (seat != 1 && seat != 2) return;
  outlined_[seat] = marked;
  RenderHand(seat);
}

void TablePainter::RenderHand(int seat) {
  const Area area = seat == 1 ? Area::Hand1 : Area::Hand2;
  QImage image = BeginArea(area);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 1; i <= rowCounts_[seat]; ++i) {
      const CardCode card = rowCards_[seat][i];
      if (card.IsEmpty()) continue;
      DrawCard(p, rows_[seat][i], 0, card, rowOpen_[seat]);
    }
    // The outline sits on the card's edge, thick enough to see at the
    // smallest window size.
    p.setRenderHint(QPainter::Antialiasing);
    const int width = std::max(3, layout_.S(4));
    p.setPen(QPen(QColor(255, 215, 0), width));
    p.setBrush(Qt::NoBrush);
    for (int slot : outlined_[seat]) {
      if (slot < 1 || slot > rowCounts_[seat]) continue;
      const QRect card(rows_[seat][slot], 0, art_.CardWidth(), art_.CardHeight());
      p.drawRoundedRect(QRectF(card).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0), width, width);
    }
  }
  Commit(area, std::move(image));
}

void TablePainter::DrawDeck(bool showStarter, CardCode starter) {
  QImage image = BeginArea(Area::Deck);
  {
    QPainter p(&image);
    for (int i = 1; i <= 5; ++i) DrawCard(p, 0, layout_.S(12) - layout_.S(2 * i - 2), {}, false);
    if (showStarter) DrawCard(p, 0, layout_.S(12) - layout_.S(8), starter, true);
  }
  Commit(Area::Deck, std::move(image));
}

// ------------------------------------------------------------- the table

// The crib stays where it lies until the next deal lays out the table.
void TablePainter::ClearTable() {
  played_ = {};
  runningCount_ = -1;
  breakdown_.reset();
  RenderStol();
}

void TablePainter::DrawPlayedCard(int position, CardCode card) {
  if (position < 1 || position > 10) return;
  played_[position] = card;
  RenderStol();
}

void TablePainter::DrawCribCard(int position, CardCode card, bool faceUp) {
  if (position < 1 || position > 4) return;
  crib_[position] = {card, faceUp};
  if (card.IsEmpty() && !faceUp) crib_[position].card = CardCode{'?', '?'};  // a back stands for it
  RenderStol();
}

void TablePainter::ClearCribCard(int position) {
  if (position < 1 || position > 4) return;
  crib_[position] = {};
  RenderStol();
}

void TablePainter::DrawRunningCount(int count) {
  runningCount_ = count;
  RenderStol();
}

void TablePainter::ShowCountBreakdown(const engine::ShowBreakdown& breakdown) {
  breakdown_ = breakdown;
  RenderStol();
}

void TablePainter::RenderStol() {
  QImage image = BeginArea(Area::Stol);
  QPainter p(&image);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const auto S = [&](double v) { return layout_.S(v); };
  for (int n = 1; n <= 10; ++n)
    if (!played_[n].IsEmpty()) DrawCard(p, S(27 * (n - 1)), S(32), played_[n], true);
  for (int k = 1; k <= 4; ++k)
    if (!crib_[k].card.IsEmpty()) DrawCard(p, S(kCribX[k]), S(kCribY[k]), crib_[k].card, crib_[k].faceUp);

  if (runningCount_ >= 0) {
    const QRect frame(S(100), S(135), S(130), S(60));
    p.drawImage(frame.topLeft(), Frame("RamkaCRSm", "RamkaCRBg", frame.size()));
    p.setFont(RoleFont(FontRole::Decor, 30));
    p.setPen(QColor(0x80, 0, 0));
    TextCentered(p, QString::number(runningCount_), S(100), S(230), S(150));
  }
  if (breakdown_) {
    const auto& b = *breakdown_;
    p.drawImage(S(50), S(22), OwnPictureAt(QStringLiteral("CribShow"), S(210), S(155)));
    p.setFont(RoleFont(FontRole::Decor, 18));
    p.setPen(QColor(255, 0, 0));
    const QString values[5] = {
        QString::number(b[engine::kFifteens]),
        QStringLiteral("%1+%2+%3").arg(b[engine::kPairs]).arg(b[engine::kThrees]).arg(b[engine::kFours]),
        QString::number(b[engine::kRuns]), QString::number(b[engine::kFlush]), QString::number(b[engine::kJack])};
    const char* labels[5] = {"Fifteen:", "Pairs 2,3,4:", "Runs:", "Flush:", "Jack:"};
    for (int i = 0; i < 5; ++i) {
      const int y = S(39 + 25 * i);
      p.drawText(S(70), y + p.fontMetrics().ascent(), Word(labels[i]));
      TextRightAligned(p, values[i], S(240), y);
    }
    RenderCadence(p, b);
  }
  p.end();
  Commit(Area::Stol, std::move(image));
}

// Under the panel, left of the crib: one line, or two when one would need
// too small a font.
void TablePainter::RenderCadence(QPainter& p, const engine::ShowBreakdown& breakdown) const {
  if (!cadence_) return;
  const QString text = cadence_(breakdown);
  if (text.isEmpty()) return;
  const QRect box(layout_.S(4), layout_.S(178), layout_.S(306), layout_.S(22));
  const QRect twoLines(box.left(), box.bottom() - layout_.S(30), box.width(), layout_.S(30) + 1);
  QFont font;
  QRect target = box;
  int flags = Qt::AlignCenter;
  for (int size : {14, 13, 12, 11, 10, 9, 8}) {
    font = RoleFont(FontRole::Serif, size, true);
    if (QFontMetrics(font).horizontalAdvance(text) <= box.width()) break;
    if (size <= 11) {
      // Two lines of the same size rather than a tiny one.
      const QRect needed = QFontMetrics(font).boundingRect(twoLines, Qt::AlignCenter | Qt::TextWordWrap, text);
      target = twoLines;
      flags = Qt::AlignCenter | Qt::TextWordWrap;
      if (needed.height() <= twoLines.height()) break;
    }
  }
  p.setFont(font);
  p.setPen(ShadowColour(QColor(255, 255, 0)));
  p.drawText(target.translated(1, 1), flags, text);
  p.setPen(QColor(255, 255, 0));
  p.drawText(target, flags, text);
}

// ------------------------------------------------------------ score panels

void TablePainter::DrawScorePanel(int seat, bool initial, int total, int pegging, int crib, int hand,
                                  engine::StarKind star) {
  if (seat != 1 && seat != 2) return;
  PanelFields& f = panels_[seat];
  if (initial) f = PanelFields{};
  auto apply = [](std::optional<int>& field, int value) {
    if (value == engine::kPanelKeepField) return;
    if (value == engine::kPanelClearField) field.reset();
    else field = value;
  };
  apply(f.total, total);
  apply(f.pegging, pegging);
  apply(f.hand, hand);
  switch (star) {
    case engine::StarKind::YellowStar:
    case engine::StarKind::RedStar:
      f.middle.reset();
      f.star = static_cast<int>(star);
      break;
    case engine::StarKind::ClearMiddle:
      f.middle.reset();
      f.star = -1;
      [[fallthrough]];
    case engine::StarKind::KeepMiddle:
      if (crib != engine::kPanelKeepField) {
        apply(f.middle, crib);
        if (f.middle) f.star = -1;
      }
      break;
  }
  f.resultShown = state_.Stage == engine::kStageResultShown;
  RenderPanel(seat);
}

void TablePainter::ShowGameResultPanels(int diffSeat1, int diffSeat2) {
  for (int seat = 1; seat <= 2; ++seat) {
    PanelFields& f = panels_[seat];
    f = PanelFields{};
    f.resultShown = true;
    f.total = seat == 1 ? diffSeat1 : diffSeat2;
    RenderPanel(seat);
  }
}

void TablePainter::RenderPanel(int seat) {
  const Area area = seat == 1 ? Area::Tab1 : Area::Tab2;
  const QRect r = layout_.AreaRect(area);
  const PanelFields& f = panels_[seat];
  const auto S = [&](double v) { return layout_.S(v); };
  QImage image = BeginArea(area);
  QPainter p(&image);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(0, 0, Frame("TabloSm", "TabloBg", r.size()));
  if (f.total) {
    p.setFont(RoleFont(FontRole::Decor, 30));
    p.setPen(f.resultShown ? QColor(255, 0, 0) : QColor(255, 0, 255));
    TextCentered(p, SignedNumber(*f.total), 0, S(155), S(16));
  }
  p.setFont(RoleFont(FontRole::Decor, 20));
  p.setPen(QColor(0, 0, 255));
  if (f.pegging) TextCentered(p, QString::number(*f.pegging), S(15), S(50), S(54));
  if (f.middle) TextCentered(p, QString::number(*f.middle), S(55), S(100), S(54));
  if (f.hand) TextCentered(p, QString::number(*f.hand), S(105), S(140), S(54));
  if (!f.middle && f.star >= 0) {
    const double scale = layout_.Scale();
    const bool small = scale < 2;
    const QString name = QString(f.star == 1 ? "ZvezdaR" : "ZvezdaY") + (small ? "Sm" : "");
    std::optional<QPoint> at;
    if (scale == 1.0 || scale == 2.0) at = QPoint(S(65), S(52));
    else if (scale > 1 && scale < 2) at = QPoint(RoundHalfEven(r.width() / 2.0) - 12, S(65) - 12);
    else if (scale > 2) at = QPoint(RoundHalfEven(r.width() / 2.0) - 25, S(65) - 25);
    if (at) p.drawImage(*at, OwnPicture(name));
  }
  p.end();
  Commit(area, std::move(image));
}

// ------------------------------------------------------- label and bubbles

void TablePainter::DrawRoundLabel(int dealNo) {
  const QRect r = layout_.AreaRect(Area::Kon);
  QImage image = BeginArea(Area::Kon);
  QPainter p(&image);
  p.drawImage(0, 0, Frame("RamkaCBSm", "RamkaCBBg", r.size()));
  p.setFont(RoleFont(FontRole::Decor, 26));
  p.setPen(QColor(0, 0, 255));
  TextCentered(p, Word("Round:") + ' ' + QString::number(dealNo), 0, r.width(), layout_.S(15));
  p.end();
  Commit(Area::Kon, std::move(image));
}

void TablePainter::SayBubble(int seat, const QString& text, char colour) {
  if (seat != 1 && seat != 2) return;
  const Area area = seat == 1 ? Area::Say1 : Area::Say2;
  const QRect r = layout_.AreaRect(area);
  QImage image = BeginArea(area);
  QString trimmed = text;
  while (trimmed.endsWith(' ')) trimmed.chop(1);
  if (!text.isEmpty()) {
    QString name;
    switch (colour) {
      case 'b': name = "SPBlue"; break;
      case 'g': name = "SPGreen"; break;
      case 'r': name = "SPRed"; break;
      case 'o': name = "SPFiolet"; break;
      default: name = "SPYellow"; break;
    }
    const bool small = layout_.Scales().windowSizeMode == 1;
    if (!small) name += 'B';
    QImage picture = small ? OwnPicture(name) : OwnPictureAt(name, r.width(), r.height());
    QPainter p(&image);
    p.drawImage(0, 0, picture);
    const int limit = layout_.S(150);
    QFont font;
    for (int size : {18, 16, 14}) {
      font = RoleFont(FontRole::Serif, size);
      if (QFontMetrics(font).horizontalAdvance(trimmed) <= limit) break;
    }
    const int height = QFontMetrics(font).height();
    font.setBold(true);
    // A text that is still too wide in bold (long words of some languages)
    // is made smaller until it fits the bubble, rather than cut.
    for (int size = 13; size >= 7 && QFontMetrics(font).horizontalAdvance(trimmed) > layout_.S(156); --size)
      font = RoleFont(FontRole::Serif, size, true);
    p.setFont(font);
    p.setPen(Qt::white);
    TextCentered(p, trimmed, 0, layout_.S(160), RoundHalfEven((r.height() - height) / 2.0));
  }
  Commit(area, std::move(image));
}

void TablePainter::WriteOverTopHand(const QString& text) {
  const QRect r = layout_.AreaRect(Area::Hand1);
  QImage image = BeginArea(Area::Hand1);
  QPainter p(&image);
  p.setFont(RoleFont(FontRole::Serif, 22, true));
  ShadowText(p, text, 0, r.width(), 'c', QColor(255, 255, 0), (r.height() - p.fontMetrics().height()) / 2);
  p.end();
  Commit(Area::Hand1, std::move(image));
}

void TablePainter::DrawTurnTimer(int seat, int seconds) {
  const Area area = seat == 1 ? Area::Timer1 : Area::Timer2;
  const QRect r = layout_.AreaRect(area);
  QImage image = BeginArea(area);
  if (seconds != -1) {
    const bool red = seconds < 8;
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, OwnPictureAt(red ? QStringLiteral("GTimerR") : QStringLiteral("GTimerY"), r.width(), r.height()));
    QFont font = RoleFont(FontRole::Serif, 18, true);
    p.setFont(font);
    p.setPen(red ? QColor(255, 255, 0) : QColor(255, 0, 0));
    TextCentered(p, QString::number(seconds), 0, r.width(), (r.height() - p.fontMetrics().height()) / 2);
  }
  Commit(area, std::move(image));
}

// ------------------------------------------------------------- the chat

void TablePainter::ShowChatStrip(bool visible, bool clearLines) {
  chatVisible_ = visible;
  if (clearLines) chat_ = {};
  if (visible) RenderMemo();
  else Commit(Area::Memo, QImage());
}

void TablePainter::AddChatLine(int side, const QString& text) {
  static const QColor kSideColours[] = {{128, 0, 0}, {0, 0, 128}, {0, 128, 0}, {128, 128, 0}};
  int line = 1;
  while (line <= 4 && !chat_[line].first.isEmpty()) ++line;
  if (line > 4) {
    for (int k = 1; k < 4; ++k) chat_[k] = chat_[k + 1];
    line = 4;
  }
  // The text without its leading "s", cut with "..." to the strip's width
  // (however many characters that takes, so that nothing runs off the strip).
  QString shown = text.mid(1);
  const QFontMetrics metrics(RoleFont(FontRole::Serif, 14));
  const int room = layout_.S(85);
  if (metrics.horizontalAdvance(shown) > room) {
    const QString dots = QStringLiteral("...");
    while (!shown.isEmpty() && metrics.horizontalAdvance(shown + dots) > room) shown.chop(1);
    shown += dots;
  }
  chat_[line] = {shown.isEmpty() ? QStringLiteral(" ") : shown, kSideColours[std::clamp(side, 1, 4) - 1]};
  if (chatVisible_) RenderMemo();
}

void TablePainter::RenderMemo() {
  const QRect r = layout_.AreaRect(Area::Memo);
  QImage image = BeginArea(Area::Memo);
  QPainter p(&image);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(0, 0, Frame("RamkaERSm", "RamkaERBg", r.size()));
  p.setFont(RoleFont(FontRole::Serif, 14));
  for (int line = 1; line <= 4; ++line) {
    if (chat_[line].first.isEmpty()) continue;
    p.setPen(chat_[line].second);
    p.drawText(layout_.S(20), layout_.S(14 * line + 3) + p.fontMetrics().ascent(), chat_[line].first);
  }
  p.end();
  Commit(Area::Memo, std::move(image));
}

// ------------------------------------------------------------ composition

void TablePainter::Paint(QPainter& painter, const QRect& dirty) const {
  const QImage& background = art_.TableBackground();
  if (background.isNull()) painter.fillRect(dirty, QColor(0, 128, 0));
  else painter.drawImage(dirty.topLeft(), background, dirty);
  if (!visible_) return;
  for (int a = 0; a < kAreaCount; ++a) {
    const QImage& image = images_[a];
    const QRect r = layout_.AreaRect(static_cast<Area>(a));
    if (image.isNull() || !r.intersects(dirty)) continue;
    painter.drawImage(r.topLeft(), image);
  }
}

// ------------------------------------------------------------- hit tests

int TablePainter::CardAtX(int seat, int windowX) const {
  if (seat != 1 && seat != 2) return 0;
  const int x = windowX - layout_.HandRect(seat).left();
  return table::CardAtX(rows_[seat], rowCounts_[seat], art_.CardWidth(), x,
                        [&](int j) { return !rowCards_[seat][j].IsEmpty(); });
}

bool TablePainter::InHandRow(int seat, QPoint p) const { return visible_ && layout_.HandRect(seat).contains(p); }

bool TablePainter::OverTableOrDeck(QPoint p) const {
  return visible_ && (layout_.AreaRect(Area::Stol).contains(p) || layout_.AreaRect(Area::Deck).contains(p));
}

int TablePainter::PlayedCardAt(QPoint p) const {
  const QPoint local = p - layout_.AreaRect(Area::Stol).topLeft();
  int hit = 0;
  for (int n = 1; n <= 10; ++n) {
    if (played_[n].IsEmpty()) continue;
    if (QRect(QPoint(layout_.S(27 * (n - 1)), layout_.S(32)), CardSize()).contains(local)) hit = n;
  }
  return hit;
}

int TablePainter::CribCardAt(QPoint p) const {
  const QPoint local = p - layout_.AreaRect(Area::Stol).topLeft();
  int hit = 0;
  for (int k = 1; k <= 4; ++k) {
    if (crib_[k].card.IsEmpty() || !crib_[k].faceUp) continue;
    if (QRect(QPoint(layout_.S(kCribX[k]), layout_.S(kCribY[k])), CardSize()).contains(local)) hit = k;
  }
  return hit;
}

QPoint TablePainter::CardPoint(engine::CardPlace place, bool destination) const {
  using Kind = engine::CardPlace::Kind;
  const QRect stol = layout_.AreaRect(Area::Stol);
  switch (place.kind) {
    case Kind::Hand: {
      const QRect hand = layout_.HandRect(place.seat);
      const int index = std::clamp(place.index, 0, kMaxRowCards);
      if (place.seat == 2 && !destination && index >= 1)
        return QPoint(hand.left() + previousRows_[2][index], hand.top());
      return QPoint(hand.left() + RoundHalfEven((hand.width() - art_.CardWidth()) / 2.0), hand.top());
    }
    case Kind::Table:
      return stol.topLeft() + QPoint(layout_.S(27 * (std::clamp(place.index, 1, 10) - 1)), layout_.S(32));
    case Kind::Crib: {
      const int k = std::clamp(place.index, 1, 4);
      return stol.topLeft() + QPoint(layout_.S(kCribX[k]), layout_.S(kCribY[k]));
    }
    case Kind::Deck: break;
  }
  return layout_.AreaRect(Area::Deck).topLeft();
}

}  // namespace ruzaduvo::table
