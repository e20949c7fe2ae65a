// The 20-character frames of the tournament game server.
#pragma once

#include <string>
#include <string_view>

namespace ruzaduvo::online {

inline constexpr int kTourTables = 10;
inline constexpr std::size_t kFrameLength = 20;
inline constexpr std::size_t kDealFrameLength = 313;  // "b", 52 cards, 52 ranks, 52 values

// `text` padded with "#" to 20 characters (cut to 19), the seat digit last.
std::string MakeFrame(std::string_view text, int seat);

// The text of a frame before its "#" fill (the seat digit dropped).
std::string_view FrameText(std::string_view frame);

// The seat digit of a frame, 0 when it is not "1" or "2".
int FrameSeat(std::string_view frame);

// The cards dealt to each player at a table: 5 at tables 1 to 4, 6 at 5 to
// 7, 7 at 8 to 10; 0 for a number that is no table.
int CardsAtTourTable(int table);

}  // namespace ruzaduvo::online
