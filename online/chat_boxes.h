// What the chat window's ten boxes show of the newest ten messages: each
// row fills the box of its place, or the mirrored box when the newest
// message is to be at the bottom.
#pragma once

#include <array>
#include <string>

#include "online/web_records.h"

namespace ruzaduvo::online {

inline constexpr int kChatBoxCount = 10;

struct ChatBox {
  bool filled = false;
  int number = 0;           // the message number
  std::string numberText;   // "12."
  std::string countryCode;  // the writer's country, for the flag
  bool man = true;          // the face: a woman's for "W"
  std::string line1;        // City + " : " + R09 + " " + R08 + " : " + Nick
  std::string line2;        // the text
  bool isNew = false;       // above the seen number: "GNew" ends both lines
};
using ChatBoxes = std::array<ChatBox, kChatBoxCount>;

// Box i (0-based) holds row i, or row 9 - i with `lastAtBottom`. Rows whose
// Nick is "#" leave their box empty. "_" is shown as a space.
ChatBoxes ChatBoxesOf(const TMoxRecords& rows, int newAbove, bool lastAtBottom);

}  // namespace ruzaduvo::online
