#include "online/chat_boxes.h"

#include "online/chat_text.h"

namespace ruzaduvo::online {

ChatBoxes ChatBoxesOf(const TMoxRecords& rows, int newAbove, bool lastAtBottom) {
  ChatBoxes boxes;
  for (int i = 0; i < kChatBoxCount; ++i) {
    const TMoxRecord& row = rows[i];
    if (row.IsEmpty()) continue;
    ChatBox& box = boxes[lastAtBottom ? kChatBoxCount - 1 - i : i];
    box.filled = true;
    box.number = row.Score;
    box.numberText = std::to_string(row.Score) + ".";
    box.countryCode = row.Country;
    box.man = row.R07 != "W";
    box.line1 = ShownChatText(row.City + " : " + row.R09 + " " + row.R08 + " : " + row.Nick);
    box.line2 = ShownChatText(row.R10);
    box.isNew = row.Score > newAbove;
  }
  return boxes;
}

}  // namespace ruzaduvo::online
