// The reduction of one area of a picture to the at most 256 colours a GIF
// image holds. The table has few colours, so an area usually keeps every
// colour exactly; a richer one (a screen picture with photographs, soft
// shadows) gets a median-cut palette of 256 colours without dithering.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

namespace ruzaduvo::gif {

inline constexpr int kMaxPaletteColours = 256;

// An area in indexed colours: the palette and each pixel's index, row by row.
struct IndexedArea {
  std::vector<QRgb> palette;     // 1 to 256 colours
  std::vector<uint8_t> indexes;  // area width x area height
};

// Keeps its work tables between calls, so a run of frames reuses them.
class ColourReducer {
 public:
  ColourReducer();
  // `picture` is Format_RGB32 and `area` lies inside it.
  IndexedArea Reduce(const QImage& picture, const QRect& area);

 private:
  bool ReduceExactly(const QImage& picture, const QRect& area, IndexedArea& out);
  void ReduceByMedianCut(const QImage& picture, const QRect& area, IndexedArea& out);

  struct Cell {
    uint32_t key;
    uint32_t count;
    uint64_t red, green, blue;
  };
  std::vector<uint32_t> exactKeys_;    // open-addressed table of the exact colours
  std::vector<uint8_t> exactIndexes_;
  std::vector<int32_t> cellOfKey_;     // 18-bit colour -> its entry in cells_, or -1
  std::vector<Cell> cells_;
};

}  // namespace ruzaduvo::gif
