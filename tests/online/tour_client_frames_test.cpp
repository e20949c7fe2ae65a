// The frames sent to the tournament game server, and the chat line that must
// reach the other seat whole whatever was typed.
#include "online/tour_client_frames.h"

#include <gtest/gtest.h>

#include "online/tour_client_reader.h"

namespace ruzaduvo::online {
namespace {

// One expected sent frame: the frame as the code under test builds it, and the exact bytes it must
// equal.
struct SentCase {
  const char* name;
  std::string frame;
  std::string expected;
};

// Each frame is its text, then '#' up to 19 characters, then the seat digit: "hcri3" has 5
// characters, so 14 '#' follow and "2" makes the twentieth.
TEST(TourFrames, EveryFrameSentIsTwentyCharactersWithTheSeatLast) {
  // A result frame holds the sender's difference and its negation, each right-aligned in 5
  // characters, so 12 gives "   12" and "  -12"; a value too wide for 5 characters, such as
  // -123456, is written as -9999 and 9999.
  const SentCase cases[] = {
      {"hello seat 1", HelloFrame(1), "connect1###########1"},
      {"hello seat 2", HelloFrame(2), "connect2###########2"},
      {"opening", WordFrame("hbegin", 1), "hbegin#############1"},
      {"discard of slot 3 by seat 2", WordFrame("hcri3", 2), "hcri3##############2"},
      {"starter", WordFrame("hbhod", 1), "hbhod##############1"},
      {"card of slot 4", WordFrame("hhd4\xEB", 2), "hhd4\xEB##############2"},
      {"pass", WordFrame("hhd0\xE8", 1), "hhd0\xE8##############1"},
      {"pone's show", WordFrame("hhva1", 1), "hhva1##############1"},
      {"dealer's show", WordFrame("hhva2", 1), "hhva2##############1"},
      {"crib show", WordFrame("hocri", 1), "hocri##############1"},
      {"next deal", WordFrame("bnext", 1), "bnext##############1"},
      {"seat 1 won by 12", ResultFrame(12, 1), "o   12  -12########1"},
      {"seat 1 lost by 7", ResultFrame(-7, 1), "o   -7    7########1"},
      {"a draw", ResultFrame(0, 1), "o    0    0########1"},
      {"more than 5 characters hold", ResultFrame(-123456, 1), "o-9999 9999########1"},
      {"time out", TimeOutFrame(2), "TOut###############2"},
      {"leave", LeaveFrame(1), "disA###############1"},
      {"chat hi from seat 2", ChatFrame("hi", 2), "shi################2"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.frame, c.expected) << c.name;
}

// Joins `times` copies of `text`; zero or fewer copies give an empty string.
std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// A chat line as it was typed, and the bytes ChatWireText must make of it for the wire.
struct ChatCase {
  const char* name;
  std::string typed;  // UTF-8
  std::string wire;   // Windows-1251
};

// A typed "#" would cut the line at the other end; a character the code
// page lacks or a line break would garble it; more than 15 characters would
// not fit. Each line reads back at the other seat exactly as it was sent.
TEST(TourFrames, AChatLineAlwaysFitsItsFrameAndReadsBackWhole) {
  // '#' becomes byte 0xB9 because '#' is the frame's padding; a character the code page lacks, or
  // a byte that is not valid UTF-8, becomes '?'; newline and tab become spaces; the 15-character
  // limit counts characters after conversion, so twenty two-byte UTF-8 letters end as 15 single
  // bytes.
  const ChatCase cases[] = {
      {"plain", "hi", "hi"},
      {"number sign", "#1 and #2", "\xB9" "1 and \xB9" "2"},
      {"only number signs", "###", "\xB9\xB9\xB9"},
      {"Cyrillic", "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "\xEF\xF0\xE8\xE2\xE5\xF2"},
      {"outside the code page", "ok \xF0\x9F\x98\x80!", "ok ?!"},
      {"malformed UTF-8", "a\xFF" "b", "a?b"},
      {"control characters", "a\nb\tc", "a b c"},
      {"fifteen characters", "123456789012345", "123456789012345"},
      {"longer", "12345678901234567890", "123456789012345"},
      {"twenty Cyrillic", Repeat("\xD0\xB6", 20), std::string(15, '\xE6')},  // "ж"
      {"empty", "", ""},
  };
  // Each case is checked twice: first the converted text itself, then the round trip through
  // ChatFrame and a fresh FrameReader, which must give one Chat frame of side 1 carrying exactly
  // that converted text.
  for (const auto& c : cases) {
    EXPECT_EQ(ChatWireText(c.typed), c.wire) << c.name;
    const std::string frame = ChatFrame(c.typed, 1);
    ASSERT_EQ(frame.size(), 20u) << c.name;
    EXPECT_EQ(frame.back(), '1') << c.name;
    FrameReader reader;
    reader.Append(frame);
    const auto got = reader.Next();
    ASSERT_TRUE(got) << c.name;
    EXPECT_EQ(got->kind, ReceivedFrame::Kind::Chat) << c.name;
    EXPECT_EQ(got->text, c.wire) << c.name;
    EXPECT_EQ(got->side, 1) << c.name;
  }
}

// Only the discard and card words carry a slot; every other move is read with slot 0.
TEST(TourFrames, MoveWordsAreReadStrictly) {
  using K = Move::Kind;
  const struct {
    const char* word;
    K kind;
    int slot;
  } moves[] = {
      {"hbegin", K::Opening, 0}, {"hcri3", K::Discard, 3},  {"hbhod", K::Starter, 0},
      {"hhd7\xEB", K::Card, 7},  {"hhd0\xE8", K::Pass, 0},  {"hhva1", K::PoneShow, 0},
      {"hhva2", K::DealerShow, 0}, {"hocri", K::CribShow, 0},
  };
  for (const auto& m : moves) {
    const auto got = ParseMove(m.word);
    ASSERT_TRUE(got) << m.word;
    EXPECT_EQ(got->kind, m.kind) << m.word;
    EXPECT_EQ(got->slot, m.slot) << m.word;
  }
  // These are refused: a discard with no slot, with slot 0, with a non-digit or with two digits; a
  // pass marker with a non-zero slot; a card marker with slot 0; an unknown last byte; a trailing
  // character; words cut short; "bnext", which is sent but is not a move; and a show number other
  // than 1 or 2.
  for (const char* word : {"", "h", "hcri", "hcri0", "hcri:", "hcri33", "hhd0\xEB", "hhd3\xE8", "hhd3x", "hbegin1",
                           "hbho", "bnext", "hhva3"})
    EXPECT_FALSE(ParseMove(word)) << word;
}

}  // namespace
}  // namespace ruzaduvo::online
