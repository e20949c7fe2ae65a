#include "lan/message_stream.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "lan/lan_messages.h"

namespace ruzaduvo::lan {
namespace {

using Kind = Message::Kind;

std::vector<Message> Drain(MessageStream& stream, bool handshake = false) {
  std::vector<Message> out;
  while (auto m = stream.Next(handshake)) out.push_back(*m);
  return out;
}

TEST(MessageStream, SeveralWordsInOneReadAreTakenSixAtATime) {
  MessageStream s;
  s.Append("hcri21hcri41");
  const auto m = Drain(s);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].text, "hcri21");
  EXPECT_EQ(m[1].text, "hcri41");
}

TEST(MessageStream, APartOfAWordWaitsForTheRest) {
  MessageStream s;
  s.Append("hhd3");
  EXPECT_TRUE(Drain(s).empty());
  s.Append("\xEB" "2hb");
  auto m = Drain(s);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, "hhd3\xEB" "2");
  s.Append("hod1");
  m = Drain(s);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, "hbhod1");
}

TEST(MessageStream, ADealSplitAnywhereArrivesWhole) {
  std::string deal = "b";
  while (deal.size() < kDealLength) deal += static_cast<char>('0' + deal.size() % 10);
  std::mt19937 rng(5);
  for (int round = 0; round < 50; ++round) {
    MessageStream s;
    std::vector<Message> got;
    const std::string bytes = deal + "hbegin";
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t n = std::min<std::size_t>(1 + rng() % 40, bytes.size() - at);
      s.Append(std::string_view(bytes).substr(at, n));
      at += n;
      for (auto& m : Drain(s)) got.push_back(m);
    }
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].kind, Kind::Deal);
    EXPECT_EQ(got[0].text, deal);
    EXPECT_EQ(got[1].text, "hbegin");
  }
}

TEST(MessageStream, AChatLineIsTheRestOfWhatArrived) {
  MessageStream s;
  s.Append("hcri21shello");
  auto m = Drain(s);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].kind, Kind::Chat);
  EXPECT_EQ(m[1].text, "shello");
  s.Append("shellohcri21");  // a game word behind a chat line is lost with it
  m = Drain(s);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, "shellohcri21");
}

// Reads that wait together (the window was busy with a card's flight) keep
// their own bounds: a chat line or unknown bytes end with their read, and the
// game word of the next read is not lost with them.
TEST(MessageStream, ReadsThatWaitTogetherEndAChatLineOrUnknownBytes) {
  struct Case {
    std::vector<std::string> reads;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {{"shello", "hcri21"}, {"shello", "hcri21"}},
      {{"hcri21shel", "lo", "hbegin"}, {"hcri21", "shel", "lo", "hbegin"}},
      {{"xyz", "hhd1\xEB" "2"}, {"xyz", "hhd1\xEB" "2"}},
      {{"hcr", "i21shi", "hbhod1"}, {"hcri21", "shi", "hbhod1"}},
  };
  for (const Case& c : cases) {
    MessageStream s;
    for (const std::string& read : c.reads) s.Append(read);
    std::vector<std::string> texts;
    for (const Message& m : Drain(s)) texts.push_back(m.text);
    EXPECT_EQ(texts, c.texts) << c.reads.front();
  }
}

TEST(MessageStream, UnknownBytesAreDroppedAndAbortIsTakenAlone) {
  MessageStream s;
  s.Append("xyzhcri21");
  auto m = Drain(s);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].kind, Kind::Unknown);
  EXPECT_TRUE(s.Empty());
  s.Append("aborthbegin");
  m = Drain(s);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].kind, Kind::Abort);
  EXPECT_EQ(m[1].text, "hbegin");
}

TEST(MessageStream, TheHelloAndItsReplyCountOnlyDuringTheHandshake) {
  MessageStream s;
  const std::string hello = GuestHello("Ann");
  s.Append(hello.substr(0, 20));
  EXPECT_TRUE(Drain(s, true).empty());  // the name is still arriving
  s.Append(hello.substr(20));
  auto m = Drain(s, true);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].kind, Kind::Hello);
  EXPECT_EQ(m[0].text, hello);
  s.Append(HostReply("Bob"));
  m = Drain(s, false);  // no handshake under way: not a reply
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].kind, Kind::Unknown);
}

TEST(MessageStream, AFloodIsDroppedRatherThanKept) {
  MessageStream s;
  s.Append("s" + std::string(70000, 'x'));
  EXPECT_LE(s.Pending(), 70001u);
  s.Append(std::string(70000, 'y'));
  EXPECT_LE(s.Pending(), 70000u);
}

}  // namespace
}  // namespace ruzaduvo::lan
