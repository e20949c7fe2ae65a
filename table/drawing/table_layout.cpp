#include "table/drawing/table_layout.h"

#include <algorithm>

#include "common/rounding.h"

namespace ruzaduvo::table {

using common::RoundHalfEven;

TableScales ScalesFor(int windowSizeMode, QSize workArea) {
  TableScales s;
  s.windowSizeMode = windowSizeMode;
  auto fixed = [&](int w, int h, double scale) {
    s.client = QSize(w, h);
    s.scaleX = s.scaleY = s.scale = scale;
  };
  switch (windowSizeMode) {
    case 2:
      if (workArea.width() > 0 && workArea.height() > 0) {
        s.client = workArea;
        s.scaleX = workArea.width() / double(kDesignWidth);
        s.scaleY = workArea.height() / double(kDesignHeight);
        s.scale = std::min(s.scaleX, s.scaleY);
      } else {
        fixed(kDesignWidth, kDesignHeight, 1.0);
      }
      break;
    case 3: fixed(990, 650, 1.3); break;
    case 4: fixed(1290, 850, 1.7); break;
    case 5: fixed(1520, 1000, 2.0); break;
    default:
      s.windowSizeMode = 1;
      fixed(kDesignWidth, kDesignHeight, 1.0);
  }
  return s;
}

void TableLayout::SetScales(const TableScales& scales) { scales_ = scales; }

int TableLayout::S(double value) const { return RoundHalfEven(value * scales_.scale); }

QRect TableLayout::PlaceArea(double x1, double y1, double x2, double y2) const {
  const auto& s = scales_;
  const int left = RoundHalfEven(s.scaleX * x1) + RoundHalfEven((s.scaleX - s.scale) * (x2 - x1) / 2);
  const int top = RoundHalfEven(s.scaleY * y1) + RoundHalfEven((s.scaleY - s.scale) * (y2 - y1) / 2);
  return QRect(left, top, RoundHalfEven(s.scale * (x2 - x1)), RoundHalfEven(s.scale * (y2 - y1)));
}

void TableLayout::LayOutTable(int cardHeight) {
  auto set = [&](Area a, QRect r) { areas_[static_cast<int>(a)] = r; };
  QRect hand1 = PlaceArea(200, 10, 560, 106);
  hand1.setHeight(cardHeight);
  QRect hand2 = PlaceArea(100, 394, 660, 490);
  hand2.setHeight(cardHeight);
  set(Area::Hand1, hand1);
  set(Area::Hand2, hand2);
  set(Area::Tab1, PlaceArea(10, 120, 165, 215));
  set(Area::Tab2, PlaceArea(10, 285, 165, 380));
  set(Area::Say1, PlaceArea(300, 115, 460, 135));
  set(Area::Say2, PlaceArea(300, 370, 460, 390));
  set(Area::Deck, PlaceArea(648, 180, 648 + 72, 180 + 110));
  set(Area::Stol, PlaceArea(170, 150, 170 + 420, 150 + 200));
  set(Area::Kon, PlaceArea(22, 220, 22 + 130, 220 + 60));
  set(Area::Memo, PlaceArea(620, 10, 620 + 130, 10 + 90));
  for (int seat = 1; seat <= 2; ++seat) {
    const QRect bubble = BubbleRect(seat);
    const QRect timer(bubble.left() + bubble.width() + S(10), bubble.top(), bubble.height(), bubble.height());
    set(seat == 1 ? Area::Timer1 : Area::Timer2, timer);
  }
}

QRect TableLayout::ActionButtonRect() const {
  const auto& s = scales_;
  return QRect(RoundHalfEven(615 * s.scaleX), RoundHalfEven(310 * s.scaleY), RoundHalfEven(140 * s.scaleX),
               RoundHalfEven(30 * s.scale));
}

QRect TableLayout::ExitButtonRect() const {
  const auto& s = scales_;
  return QRect(RoundHalfEven(615 * s.scaleX), RoundHalfEven(310 * s.scaleY + 30 * s.scaleY),
               RoundHalfEven(140 * s.scaleX), RoundHalfEven(30 * s.scale));
}

RowPlaces LayOutHandRow(int left, int right, int count, int cardWidth) {
  RowPlaces x{};
  count = std::clamp(count, 0, kMaxRowCards);
  if (count == 0) return x;
  const int step = cardWidth + 3;
  const int width = right - left;
  if (step <= width / double(count)) {
    const int mid = left + RoundHalfEven(width / 2.0);
    for (int i = 1; i <= count; ++i) x[i] = RoundHalfEven(mid - count * step / 2.0 + (i - 1) * step);
  } else {
    const int d = count > 1 ? (width - step) / (count - 1) : 0;
    for (int i = 1; i <= count; ++i) x[i] = left + (i - 1) * d;
  }
  return x;
}

}  // namespace ruzaduvo::table
