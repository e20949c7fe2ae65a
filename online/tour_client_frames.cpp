/*
 * Builds the frames sent to the tournament game server by passing a word and the seat digit to
 * MakeFrame, which pads or cuts it to the 20-character frame, and reads the other seat's move
 * words back into a Move. ChatWireText feeds both ChatFrame and the local strip, so both ends show
 * one text.
 */
#include "online/tour_client_frames.h"

#include <algorithm>

#include "common/cp1251.h"
#include "common/text_lines.h"
#include "online/tour_frame.h"

namespace ruzaduvo::online {

namespace {
constexpr char kCardMark = '\xEB';  // "л"
constexpr char kPassMark = '\xE8';  // "и"
constexpr char kNumberSign = '\xB9';  // "№"
constexpr int kLargestResult = 9999;  // a minus sign and four digits fill the 5 characters

// Any character but 1..9 gives 0, which ParseMove treats as false, so "hcri0" or "hcria" is no
// discard.
int SlotDigit(char c) { return c >= '1' && c <= '9' ? c - '0' : 0; }
}  // namespace

std::string HelloFrame(int seat) { return MakeFrame("connect" + std::to_string(seat), seat); }

std::string WordFrame(std::string_view word, int seat) { return MakeFrame(word, seat); }

std::string ResultFrame(int gameDiff, int seat) {
  // A difference of 12345 goes out as 9999 and -9999, so each number keeps to its 5 characters.
  const int diff = std::clamp(gameDiff, -kLargestResult, kLargestResult);
  const std::string text = "o" + common::PadLeft(std::to_string(diff), kResultWidth) +
                           common::PadLeft(std::to_string(-diff), kResultWidth);
  return MakeFrame(text, seat);
}

std::string TimeOutFrame(int seat) { return MakeFrame("TOut", seat); }

std::string LeaveFrame(int seat) { return MakeFrame("disA", seat); }

std::string ChatWireText(std::string_view utf8) {
  // The cut follows the conversion, so it counts code-page bytes; swapping "#" for "№" afterwards
  // keeps the length, both being one byte.
  std::string text = common::Cp1251TextOnly(common::Utf8ToCp1251Lossy(utf8));
  if (text.size() > kChatLength) text.resize(kChatLength);
  std::replace(text.begin(), text.end(), '#', kNumberSign);
  return text;
}

std::string ChatFrame(std::string_view utf8, int seat) { return MakeFrame("s" + ChatWireText(utf8), seat); }

std::optional<Move> ParseMove(std::string_view w) {
  using Kind = Move::Kind;
  if (w == "hbegin") return Move{Kind::Opening};
  if (w == "hbhod") return Move{Kind::Starter};
  if (w == "hhva1") return Move{Kind::PoneShow};
  if (w == "hhva2") return Move{Kind::DealerShow};
  if (w == "hocri") return Move{Kind::CribShow};
  // Every word left to match is 5 characters long, so this check also keeps the reads of w[3] and
  // w[4] in range.
  if (w.size() != 5) return std::nullopt;
  if (w.starts_with("hcri") && SlotDigit(w[4])) return Move{Kind::Discard, SlotDigit(w[4])};
  if (w.starts_with("hhd") && w[4] == kCardMark && SlotDigit(w[3])) return Move{Kind::Card, SlotDigit(w[3])};
  if (w.starts_with("hhd") && w[4] == kPassMark && w[3] == '0') return Move{Kind::Pass};
  return std::nullopt;
}

}  // namespace ruzaduvo::online
