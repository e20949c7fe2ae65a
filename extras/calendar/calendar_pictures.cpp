#include "extras/calendar/calendar_pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "extras/calendar/calendar_day.h"
#include "extras/calendar/picture_names.h"
#include "packs/pack_names.h"

namespace ruzaduvo::calendar {
namespace {

constexpr int kDayTextTop = 22;
constexpr int kMonthTextTop = 42;
constexpr QPoint kZodiacSpot{17, 65};
constexpr QPoint kPictureSpot{3, 27};

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Points as the pixel height the original platform gives them (96 dots per
// inch, rounded), so a leaf looks the same on every screen.
QFont LeafFont(const QString& fontName, int points) {
  QFont font(fontName);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize((points * 96 + 36) / 72);
  return font;
}

// A fresh picture: the background piece, then the empty leaf.
QImage Blank(const QImage& background, const QImage& leaf) {
  QImage picture(kCalendarPictureWidth, kCalendarPictureHeight, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  if (!background.isNull()) painter.drawImage(0, 0, background);
  if (!leaf.isNull()) painter.drawImage(0, 0, leaf);
  return picture;
}

void DrawPicture(QImage& picture, const QImage& content, QPoint spot) {
  if (content.isNull()) return;
  QPainter painter(&picture);
  painter.drawImage(spot, content);
}

// Centred across the picture with its top at `top`.
void WriteCentred(QPainter& painter, const QString& text, int top) {
  const QFontMetrics metrics(painter.font());
  const int x = (kCalendarPictureWidth - metrics.horizontalAdvance(text)) / 2;
  painter.drawText(QPoint(x, top + metrics.ascent()), text);
}

QImage DrawLeaf(const CalendarLeaf& leaf, const QString& fontName, const QImage& background,
                const packs::PackReader& pack, const QImage& empty) {
  QImage picture = Blank(background, empty);
  {
    QPainter painter(&picture);
    painter.setPen(leaf.red ? QColor(0xFF, 0x00, 0x00) : QColor(0x00, 0x00, 0x00));
    painter.setFont(LeafFont(fontName, kDayFontPoints));
    WriteCentred(painter, QString::number(leaf.day), kDayTextTop);
    painter.setFont(LeafFont(fontName, leaf.monthFontPoints));
    WriteCentred(painter, Text(leaf.monthName), kMonthTextTop);
  }
  DrawPicture(picture, pack.Png(Text(leaf.zodiacPicture)), kZodiacSpot);
  return picture;
}

}  // namespace

bool ComposeCalendarDay(const QString& fontName, int language, const CalendarDate& date,
                        const CalendarBackgrounds& backgrounds, const packs::PackFolders& folders, TInfoCal& info) {
  if (!IsValidDate(date)) return false;
  const packs::PackReader pack(folders, packs::kPackCalendar);
  if (!pack.IsOpen()) return false;
  const CalendarDay day = ComposeDay(date, language);
  const QImage empty = pack.Png(Text(kLeafPicture));

  TInfoCal composed;
  composed.TB[0] = DrawLeaf(day.leaf, fontName, backgrounds.left, pack, empty);
  composed.Hint[0] = Text(day.leaf.hint);

  composed.TB[1] = Blank(backgrounds.right, empty);
  DrawPicture(composed.TB[1], pack.Png(Text(day.year.picture)), kPictureSpot);
  composed.Hint[1] = Text(day.year.hint);

  for (int i = 0; i < day.holidayCount; ++i) {
    const CalendarHoliday& holiday = day.holidays[i];
    QImage& picture = composed.TB[2 + i];
    picture = Blank(backgrounds.right, empty);
    DrawPicture(picture, pack.Png(Text(holiday.picture)), kPictureSpot);
    composed.Hint[2 + i] = QString::fromStdString(holiday.hint);
  }
  // The unused slots still get their background, as every slot is shown on it.
  for (int i = 2 + day.holidayCount; i < kCalendarPictures; ++i) composed.TB[i] = Blank(backgrounds.right, {});
  composed.slotCount = day.SlotCount();
  info = std::move(composed);
  return true;
}

}  // namespace ruzaduvo::calendar
