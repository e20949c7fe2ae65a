#include "extras/gif/colour_reducer.h"

#include <algorithm>
#include <limits>

namespace ruzaduvo::gif {

namespace {

constexpr int kExactSlots = 1024;  // four times the colours it may hold, so probes stay short
constexpr uint32_t kEmptySlot = 0xFFFFFFFFu;
constexpr int kCellBits = 6;  // the histogram of a rich area keeps 6 bits of each channel
constexpr int kCellCount = 1 << (3 * kCellBits);

uint32_t Rgb(QRgb pixel) { return pixel & 0xFFFFFFu; }

uint32_t CellKey(QRgb pixel) {
  constexpr int drop = 8 - kCellBits;
  return (uint32_t(qRed(pixel)) >> drop) << (2 * kCellBits) | (uint32_t(qGreen(pixel)) >> drop) << kCellBits |
         uint32_t(qBlue(pixel)) >> drop;
}

const QRgb* Row(const QImage& picture, const QRect& area, int y) {
  return reinterpret_cast<const QRgb*>(picture.constScanLine(area.top() + y)) + area.left();
}

struct Mean {
  int channel[3];
};

}  // namespace

ColourReducer::ColourReducer()
    : exactKeys_(kExactSlots), exactIndexes_(kExactSlots), cellOfKey_(kCellCount, -1) {}

IndexedArea ColourReducer::Reduce(const QImage& picture, const QRect& area) {
  IndexedArea out;
  out.indexes.resize(size_t(area.width()) * size_t(area.height()));
  if (!ReduceExactly(picture, area, out)) ReduceByMedianCut(picture, area, out);
  return out;
}

bool ColourReducer::ReduceExactly(const QImage& picture, const QRect& area, IndexedArea& out) {
  std::fill(exactKeys_.begin(), exactKeys_.end(), kEmptySlot);
  out.palette.clear();
  uint32_t lastColour = kEmptySlot;
  uint8_t lastIndex = 0;
  uint8_t* index = out.indexes.data();
  for (int y = 0; y < area.height(); ++y) {
    const QRgb* row = Row(picture, area, y);
    for (int x = 0; x < area.width(); ++x) {
      const uint32_t colour = Rgb(row[x]);
      if (colour != lastColour) {
        uint32_t slot = (colour * 2654435761u) >> 22;  // 10 bits: kExactSlots
        while (exactKeys_[slot] != kEmptySlot && exactKeys_[slot] != colour) slot = (slot + 1) & (kExactSlots - 1);
        if (exactKeys_[slot] == kEmptySlot) {
          if (out.palette.size() == kMaxPaletteColours) return false;
          exactKeys_[slot] = colour;
          exactIndexes_[slot] = uint8_t(out.palette.size());
          out.palette.push_back(qRgb(qRed(colour), qGreen(colour), qBlue(colour)));
        }
        lastColour = colour;
        lastIndex = exactIndexes_[slot];
      }
      *index++ = lastIndex;
    }
  }
  return true;
}

void ColourReducer::ReduceByMedianCut(const QImage& picture, const QRect& area, IndexedArea& out) {
  // The histogram: one cell per 6-bit colour, with the sums of the true
  // colours that fall into it.
  cells_.clear();
  for (int y = 0; y < area.height(); ++y) {
    const QRgb* row = Row(picture, area, y);
    for (int x = 0; x < area.width(); ++x) {
      const uint32_t key = CellKey(row[x]);
      int32_t& at = cellOfKey_[key];
      if (at < 0) {
        at = int32_t(cells_.size());
        cells_.push_back(Cell{key, 0, 0, 0, 0});
      }
      Cell& cell = cells_[size_t(at)];
      ++cell.count;
      cell.red += uint32_t(qRed(row[x]));
      cell.green += uint32_t(qGreen(row[x]));
      cell.blue += uint32_t(qBlue(row[x]));
    }
  }
  auto meanOf = [](const Cell& c) {
    return Mean{{int(c.red / c.count), int(c.green / c.count), int(c.blue / c.count)}};
  };

  // Boxes of cells, split at the weighted median of their longest side until
  // there are 256 or none can be split.
  struct Box {
    size_t begin, end;
    uint64_t count;
    int axis, range;
  };
  auto measure = [&](size_t begin, size_t end) {
    Box box{begin, end, 0, 0, 0};
    int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    for (size_t i = begin; i < end; ++i) {
      const Mean m = meanOf(cells_[i]);
      box.count += cells_[i].count;
      for (int c = 0; c < 3; ++c) {
        low[c] = std::min(low[c], m.channel[c]);
        high[c] = std::max(high[c], m.channel[c]);
      }
    }
    for (int c = 0; c < 3; ++c)
      if (high[c] - low[c] > box.range) box.range = high[c] - low[c], box.axis = c;
    return box;
  };
  std::vector<Box> boxes{measure(0, cells_.size())};
  while (boxes.size() < kMaxPaletteColours) {
    Box* widest = nullptr;
    double widestScore = 0;
    for (Box& box : boxes) {
      const double score = double(box.count) * box.range;
      if (box.end - box.begin >= 2 && box.range > 0 && score > widestScore) widest = &box, widestScore = score;
    }
    if (!widest) break;
    const Box box = *widest;
    const int axis = box.axis;
    std::sort(cells_.begin() + std::ptrdiff_t(box.begin), cells_.begin() + std::ptrdiff_t(box.end),
              [&](const Cell& a, const Cell& b) { return meanOf(a).channel[axis] < meanOf(b).channel[axis]; });
    size_t split = box.begin + 1;
    uint64_t below = cells_[box.begin].count;
    while (split < box.end - 1 && below * 2 < box.count) below += cells_[split++].count;
    *widest = measure(box.begin, split);
    boxes.push_back(measure(split, box.end));
  }

  out.palette.clear();
  for (const Box& box : boxes) {
    uint64_t red = 0, green = 0, blue = 0;
    for (size_t i = box.begin; i < box.end; ++i) red += cells_[i].red, green += cells_[i].green, blue += cells_[i].blue;
    out.palette.push_back(qRgb(int(red / box.count), int(green / box.count), int(blue / box.count)));
  }
  // Each cell takes the palette colour nearest to its own mean.
  std::vector<uint8_t> cellIndex(cells_.size());
  for (size_t i = 0; i < cells_.size(); ++i) {
    const Mean m = meanOf(cells_[i]);
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    for (size_t p = 0; p < out.palette.size(); ++p) {
      const int dr = qRed(out.palette[p]) - m.channel[0], dg = qGreen(out.palette[p]) - m.channel[1],
                db = qBlue(out.palette[p]) - m.channel[2];
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) best = int(p), bestDistance = distance;
    }
    cellIndex[i] = uint8_t(best);
    cellOfKey_[cells_[i].key] = int32_t(i);
  }
  uint8_t* index = out.indexes.data();
  for (int y = 0; y < area.height(); ++y) {
    const QRgb* row = Row(picture, area, y);
    for (int x = 0; x < area.width(); ++x) *index++ = cellIndex[size_t(cellOfKey_[CellKey(row[x])])];
  }
  for (const Cell& cell : cells_) cellOfKey_[cell.key] = -1;
}

}  // namespace ruzaduvo::gif
