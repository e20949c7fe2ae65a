/*
 * Builds and reads the fixed 20-character frames: text filled with "#" and the seat digit at index
 * 19, plus each table's hand size.
 */
#include "tour_frame.h"

namespace ruzaduvo::online {

std::string MakeFrame(std::string_view text, int seat) {
  std::string frame(text.substr(0, kFrameLength - 1));
  frame.resize(kFrameLength, '#');
  frame[kFrameLength - 1] = static_cast<char>('0' + seat);
  return frame;
}

std::string_view FrameText(std::string_view frame) {
  frame = frame.substr(0, kFrameLength - 1);
  // Without a "#", find gives npos and the whole 19 characters stay.
  return frame.substr(0, frame.find('#'));
}

int FrameSeat(std::string_view frame) {
  if (frame.size() < kFrameLength) return 0;
  const char c = frame[kFrameLength - 1];
  return c == '1' ? 1 : c == '2' ? 2 : 0;
}

int CardsAtTourTable(int table) {
  if (table < 1 || table > kTourTables) return 0;
  return table <= 4 ? 5 : table <= 7 ? 6 : 7;
}

}  // namespace ruzaduvo::online
