// The frames this program sends to the tournament game server. Each is a
// word padded with "#" to 20 characters with the seat digit last (MakeFrame);
// the move words are the ones the deal cycle announces ("hbegin", "hcri3",
// "hhd0и", ..., "bnext"), framed as they come. All text is Windows-1251.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ruzaduvo::online {

inline constexpr std::size_t kChatLength = 15;  // characters a chat line may hold
inline constexpr int kResultWidth = 5;          // each number of the result frame

// "connect" + seat digit: the first frame on a new connection.
std::string HelloFrame(int seat);
// A word of the deal cycle ("hbegin", "hcri3", "hbhod", "hhd3л", "hhd0и",
// "hhva1", "hhva2", "hocri", "bnext").
std::string WordFrame(std::string_view word, int seat);
// "o" + seat 1's point difference and its negation, each right-aligned in 5
// characters. A difference beyond what 5 characters hold is kept at -9999 or
// 9999 so that the numbers stay in their places.
std::string ResultFrame(int gameDiff, int seat);
// "TOut": this player's move clock ran out.
std::string TimeOutFrame(int seat);
// "disA": the player leaves the seat held in the lobby.
std::string LeaveFrame(int seat);

// A chat line as it travels: Windows-1251, at most 15 characters. The
// receiver takes the text up to the first "#", so a typed "#" becomes "№";
// a character the code page lacks becomes "?" and a control character a
// blank. Show this text on the own strip too, so both ends read the same.
std::string ChatWireText(std::string_view utf8);
// "s" + ChatWireText(utf8).
std::string ChatFrame(std::string_view utf8, int seat);

// A move word of the other seat ("h" ...), read.
struct Move {
  enum class Kind { Opening, Discard, Starter, Card, Pass, PoneShow, DealerShow, CribShow } kind;
  int slot = 0;  // Discard and Card: the hand slot 1..9
};
// The move of a word, or nothing when the word is none of ours.
std::optional<Move> ParseMove(std::string_view word);

}  // namespace ruzaduvo::online
