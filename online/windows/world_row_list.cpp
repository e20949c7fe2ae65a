/*
 * Lays out a list widget whose width comes from column widths measured on the font, the rows and
 * the header, and whose height is set by the row count rather than by the rows present. SetRows
 * and SetMessage each clear what the other set, then ask for new geometry and a repaint. Painting
 * measures the columns again, drops those no row fills, gives spare width to the city or name, and
 * draws the header, then either the message or up to rowCount rows.
 */
#include "online/windows/world_row_list.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "online/windows/world_look.h"

namespace ruzaduvo::online {
namespace {

// Unscaled picture sizes in pixels; each use multiplies by the scale and rounds.
constexpr int kFlagWidth = 30, kFlagHeight = 20, kFaceSize = 16;

QColor TextColour(bool dark) { return dark ? QColor(0xF4, 0xEC, 0xD0) : QColor(Qt::black); }

}  // namespace

WorldRowList::WorldRowList(int rowCount, Columns columns, double scale, bool dark, QWidget* parent)
    : QWidget(parent), rowCount_(rowCount), columns_(columns), scale_(scale), dark_(dark) {
  // With a fixed vertical policy, layouts keep the height from sizeHint, which depends on rowCount
  // and not on the rows given.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void WorldRowList::SetRows(WorldRows rows) {
  rows_ = std::move(rows);
  message_.clear();
  updateGeometry();
  update();
}

void WorldRowList::SetMessage(const QString& message) {
  rows_.clear();
  message_ = message;
  updateGeometry();
  update();
}

void WorldRowList::SetLocal(LocalTopTen local) {
  if (local.problem.isEmpty())
    SetRows(std::move(local.rows));
  else
    SetMessage(local.problem);
}

void WorldRowList::SetHeader(const QString& name, const QString& score) {
  headerName_ = name;
  headerScore_ = score;
  updateGeometry();
  update();
}

// At scale 1.25 the gap is 10 pixels; it spaces both the columns and the margins.
int WorldRowList::Gap() const { return int(std::lround(8 * scale_)); }

int WorldRowList::RowHeight() const {
  int content = fontMetrics().height();
  if (columns_.flag) content = std::max(content, int(std::lround(kFlagHeight * scale_)));
  if (columns_.face) content = std::max(content, int(std::lround(kFaceSize * scale_)));
  // A row is as tall as its tallest content plus padding: text 16 high with flags at scale 1.5
  // gives max(16, 30) + 9 = 39.
  return content + int(std::lround(6 * scale_));
}

int WorldRowList::HeaderHeight() const {
  // With no header text there is no header band, so the rows start right under the top gap.
  return headerName_.isEmpty() && headerScore_.isEmpty() ? 0 : fontMetrics().height() + Gap();
}

WorldRowList::Widths WorldRowList::ColumnWidths() const {
  const QFontMetrics fm(font());
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics boldFm(bold);
  Widths w;
  // "100." reserves room for a three-digit place even when the rows carry shorter ones.
  w.place = fm.horizontalAdvance(QStringLiteral("100."));
  w.flag = columns_.flag ? int(std::lround(kFlagWidth * scale_)) : 0;
  w.face = columns_.face ? int(std::lround(kFaceSize * scale_)) : 0;
  // Room for a name of twelve and a city of fifteen characters, so that the
  // list keeps its width from one table to the next.
  w.name = std::max(fm.averageCharWidth() * 13, boldFm.horizontalAdvance(headerName_));
  w.city = columns_.city ? fm.averageCharWidth() * 17 : 0;
  // "-99999" sets a floor for the score column; a wider header or score widens it.
  w.score = std::max(fm.horizontalAdvance(QStringLiteral("-99999")), boldFm.horizontalAdvance(headerScore_));
  for (const WorldRow& row : rows_) {
    w.place = std::max(w.place, fm.horizontalAdvance(row.place));
    // One pixel more: eliding rounds the other way.
    w.name = std::max(w.name, fm.horizontalAdvance(row.name) + 1);
    if (columns_.city) w.city = std::max(w.city, fm.horizontalAdvance(row.city) + 1);
    w.score = std::max(w.score, fm.horizontalAdvance(row.score));
  }
  w.score += Gap();  // the score keeps clear of a long city
  return w;
}

int WorldRowList::Span(const Widths& w) const {
  // Two gaps of margin on each side, plus one gap after each optional column present: with place
  // 30, name 130, score 60, gap 8 and no optional columns the span is 16 + 220 + 16 = 252.
  int span = 2 * Gap() + w.place + w.name + w.score + 2 * Gap();
  for (int column : {w.flag, w.face, w.city})
    if (column > 0) span += column + Gap();
  return span;
}

QSize WorldRowList::sizeHint() const {
  const int width = Span(ColumnWidths());
  // Ten rows of 24 with gap 8 and no header give 16 + 240 = 256, whether or not any rows are set.
  int height = 2 * Gap() + HeaderHeight() + rowCount_ * RowHeight();
  if (!message_.isEmpty()) {
    // A long message (a file's full name) may take several lines.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, width - 2 * Gap(), 10000), Qt::TextWordWrap, message_);
    height = std::max(height, text.height() + 4 * Gap());
  }
  return {width, height};
}

void WorldRowList::changeEvent(QEvent* event) {
  // A font change alters every measured width and height, so layouts must ask for sizeHint again.
  if (event->type() == QEvent::FontChange) updateGeometry();
  QWidget::changeEvent(event);
}

void WorldRowList::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The half-pixel inset keeps the one-pixel antialiased border on whole pixels inside the widget.
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(dark_ ? QColor(0x5F, 0x8F, 0x5F) : QColor(0xA0, 0xA0, 0xA0));
  p.setBrush(dark_ ? QColor(0, 0, 0, 80) : QColor(Qt::white));
  p.drawRoundedRect(frame, 4 * scale_, 4 * scale_);

  const int gap = Gap();
  Widths w = ColumnWidths();
  // Columns no row fills give their room to the others (the local files
  // have neither flags, faces nor cities); the room beyond the columns goes
  // to the city, or to the name without one.
  auto used = [this](auto has) { return std::any_of(rows_.begin(), rows_.end(), has); };
  // For a local file with no flags, faces or cities all three drop out, and a widget 400 wide with
  // span 252 adds 148 to the name.
  if (!used([](const WorldRow& r) { return !r.flag.isEmpty(); })) w.flag = 0;
  if (!used([](const WorldRow& r) { return r.face; })) w.face = 0;
  if (!used([](const WorldRow& r) { return !r.city.isEmpty(); })) w.city = 0;
  (w.city ? w.city : w.name) += std::max(0, width() - Span(w));

  const QFontMetrics fm(font());
  const QColor text = TextColour(dark_);
  int y = gap;
  if (HeaderHeight() > 0) {
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(text);
    // The header name is placed over the name column: past the place and any flag and face columns
    // kept for painting.
    const int nameX = 2 * gap + w.place + gap + (w.flag ? w.flag + gap : 0) + (w.face ? w.face + gap : 0);
    p.drawText(QRect(nameX, y, w.name, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, headerName_);
    p.drawText(QRect(width() - 2 * gap - w.score, y, w.score, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               headerScore_);
    y += HeaderHeight();
    p.setPen(QPen(dark_ ? QColor(0x5F, 0x8F, 0x5F) : QColor(0xC0, 0xC0, 0xC0), 1));
    // The rule runs halfway into the gap that closes the header band.
    p.drawLine(gap, y - gap / 2, width() - gap, y - gap / 2);
    p.setFont(font());
  }

  if (!message_.isEmpty()) {
    p.setPen(dark_ ? QColor(0xFF, 0xA0, 0x80) : QColor(0xC0, 0x00, 0x00));
    p.drawText(rect().adjusted(2 * gap, y, -2 * gap, -gap), Qt::AlignCenter | Qt::TextWordWrap, message_);
    return;
  }

  const int rowHeight = RowHeight();
  // Rows beyond rowCount are not drawn, since the height holds only that many.
  for (std::size_t i = 0; i < rows_.size() && int(i) < rowCount_; ++i, y += rowHeight) {
    const WorldRow& row = rows_[i];
    // The highlight of the own row is drawn before its text, so the text stays on top.
    if (row.own) {
      p.setPen(Qt::NoPen);
      p.setBrush(dark_ ? QColor(0xFF, 0xD8, 0x60, 70) : QColor(0xFF, 0xE8, 0xA0));
      p.drawRect(QRect(gap, y, width() - 2 * gap, rowHeight));
    }
    p.setPen(row.colour.isValid() ? row.colour : text);
    int x = 2 * gap;
    p.drawText(QRect(x, y, w.place, rowHeight), Qt::AlignRight | Qt::AlignVCenter, row.place);
    x += w.place + gap;
    // A picture that does not exist (yet) leaves its place empty.
    auto picture = [&](const QString& name, int width) {
      const QPixmap pixmap = name.isEmpty() ? QPixmap() : WorldPicture(name, scale_);
      if (!pixmap.isNull())
        p.drawPixmap(x + (width - pixmap.width()) / 2, y + (rowHeight - pixmap.height()) / 2, pixmap);
      // The column's room is used whether or not a picture was drawn, which keeps the later
      // columns aligned.
      x += width + gap;
    };
    if (w.flag) picture(row.flag.isEmpty() ? QString() : FlagPictureOf(row.flag.toStdString()), w.flag);
    if (w.face) picture(row.face ? FacePictureName(row.man) : QString(), w.face);
    p.drawText(QRect(x, y, w.name, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(row.name, Qt::ElideRight, w.name));
    x += w.name + gap;
    if (w.city) {
      p.drawText(QRect(x, y, w.city, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                 fm.elidedText(row.city, Qt::ElideRight, w.city));
    }
    // The score is placed from the right edge, so it lines up whatever room the columns before it
    // took.
    p.drawText(QRect(width() - 2 * gap - w.score, y, w.score, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
               row.score);
  }
}

}  // namespace ruzaduvo::online
