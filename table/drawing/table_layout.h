// The table's layout model: one design of 760 x 500 units scaled to five
// window sizes, the places of every area, the hand rows and their hit test.
#pragma once

#include <QRect>
#include <QSize>
#include <array>

namespace ruzaduvo::table {

inline constexpr int kDesignWidth = 760;
inline constexpr int kDesignHeight = 500;

// Window size modes 1..5: 1 small, 2 full screen, 3 and 4 medium, 5 large.
struct TableScales {
  int windowSizeMode = 1;
  QSize client{kDesignWidth, kDesignHeight};
  double scaleX = 1.0, scaleY = 1.0, scale = 1.0;
};

// The scales of a window size mode; `workArea` is used by mode 2 only. An
// unknown mode reads as mode 1.
TableScales ScalesFor(int windowSizeMode, QSize workArea = {});

// The areas of the table. Seat 1 (the opponent) sits at the top.
enum class Area { Hand1, Hand2, Tab1, Tab2, Say1, Say2, Deck, Stol, Kon, Memo, Timer1, Timer2, Count };
inline constexpr int kAreaCount = static_cast<int>(Area::Count);

inline constexpr int kMaxRowCards = 36;

class TableLayout {
 public:
  TableLayout() { SetScales(ScalesFor(1)); }

  void SetScales(const TableScales& scales);
  const TableScales& Scales() const { return scales_; }
  double Scale() const { return scales_.scale; }
  QSize ClientSize() const { return scales_.client; }

  // round(value x Scale), halves to even.
  int S(double value) const;
  // A rectangle in design units, placed so that positions follow the
  // window's proportions and sizes keep the design's.
  QRect PlaceArea(double x1, double y1, double x2, double y2) const;

  // Places every area for cards of this height (the hand rows are one card
  // high whatever the design rectangle says).
  void LayOutTable(int cardHeight);
  QRect AreaRect(Area area) const { return areas_[static_cast<int>(area)]; }
  QRect HandRect(int seat) const { return AreaRect(seat == 1 ? Area::Hand1 : Area::Hand2); }
  QRect BubbleRect(int seat) const { return AreaRect(seat == 1 ? Area::Say1 : Area::Say2); }
  QRect PanelRect(int seat) const { return AreaRect(seat == 1 ? Area::Tab1 : Area::Tab2); }

  // The action and exit buttons, placed by the position scales alone.
  QRect ActionButtonRect() const;
  QRect ExitButtonRect() const;

 private:
  TableScales scales_;
  std::array<QRect, kAreaCount> areas_{};
};

// Left x of cards 1..count of a row spanning left..right, cards `cardWidth`
// wide with 3 pixels between them when they fit, else overlapping evenly.
// Index 0 and the slots after `count` are 0.
using RowPlaces = std::array<int, kMaxRowCards + 2>;
RowPlaces LayOutHandRow(int left, int right, int count, int cardWidth);

// The card under x: a covered card is hit on its visible strip only, the top
// card on its whole width; `present(j)` says whether slot j holds a card.
// 0 when none.
template <typename Present>
int CardAtX(const RowPlaces& x, int count, int cardWidth, int px, Present present) {
  int result = 0;
  for (int j = 1; j <= count; ++j)
    if (x[j] <= px && px <= x[j + 1] - 1 && present(j)) result = j;
  if (count >= 1 && x[count] <= px && px <= x[count] + cardWidth - 1 && present(count)) result = count;
  return result;
}

}  // namespace ruzaduvo::table
