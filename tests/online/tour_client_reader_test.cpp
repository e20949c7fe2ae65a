// Whole frames out of the game server's bytes however TCP cuts or joins
// them; garbage dropped without losing the frames around it.
#include "online/tour_client_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "online/tour_frame.h"

namespace ruzaduvo::online {
namespace {

using Kind = ReceivedFrame::Kind;

std::vector<ReceivedFrame> Drain(FrameReader& reader) {
  std::vector<ReceivedFrame> out;
  while (auto f = reader.Next()) out.push_back(*f);
  return out;
}

// Kind and text of each frame, for comparing sequences at a glance.
std::vector<std::string> Summary(const std::vector<ReceivedFrame>& frames) {
  std::vector<std::string> out;
  for (const auto& f : frames) out.push_back(std::to_string(static_cast<int>(f.kind)) + ":" + f.text);
  return out;
}

// Any 313 bytes beginning with "b": the reader frames deals, it does not read them.
std::string DealBytes() {
  std::string deal = "b";
  while (deal.size() < kDealFrameLength) deal += static_cast<char>('0' + deal.size() % 10);
  return deal;
}

const std::string kDiscard = MakeFrame("hcri3", 1);
const std::string kChat = MakeFrame("shi", 1);

TEST(TourFrameReader, EachKindOfFrameIsRecognised) {
  FrameReader r;
  r.Append(MakeFrame("shello", 2) + MakeFrame("hhd2\xEB", 1) + MakeFrame("e", 2) + MakeFrame("a", 2) +
           MakeFrame("T", 2) + DealBytes());
  const auto f = Drain(r);
  ASSERT_EQ(f.size(), 6u);
  EXPECT_EQ(f[0].kind, Kind::Chat);
  EXPECT_EQ(f[0].text, "hello");
  EXPECT_EQ(f[0].side, 2);
  EXPECT_EQ(f[1].kind, Kind::Move);
  EXPECT_EQ(f[1].text, "hhd2\xEB");
  EXPECT_EQ(f[1].side, 1);
  EXPECT_EQ(f[2].kind, Kind::End);
  EXPECT_EQ(f[3].kind, Kind::Left);
  EXPECT_EQ(f[4].kind, Kind::TimeUp);
  EXPECT_EQ(f[5].kind, Kind::Deal);
  EXPECT_EQ(f[5].text, DealBytes());
  EXPECT_TRUE(r.Empty());
  EXPECT_EQ(r.Dropped(), 0u);
}

// Every way of cutting two frames into two or three reads gives the same two
// frames, neither sooner than it is whole.
TEST(TourFrameReader, TwoFramesSplitAtEveryPointArriveWholeAndInOrder) {
  const std::string bytes = kDiscard + kChat;
  for (std::size_t a = 0; a <= bytes.size(); ++a) {
    for (std::size_t b = a; b <= bytes.size(); ++b) {
      FrameReader r;
      std::vector<ReceivedFrame> got;
      std::size_t arrived = 0;
      for (auto piece : {bytes.substr(0, a), bytes.substr(a, b - a), bytes.substr(b)}) {
        r.Append(piece);
        arrived += piece.size();
        for (auto& f : Drain(r)) got.push_back(f);
        EXPECT_EQ(got.size(), arrived / 20) << a << " " << b;
      }
      ASSERT_EQ(got.size(), 2u) << a << " " << b;
      EXPECT_EQ(got[0].text, "hcri3");
      EXPECT_EQ(got[1].text, "hi");
    }
  }
}

// A deal and the moves behind it in one read: nothing after the deal is lost.
TEST(TourFrameReader, ADealAndTheMovesBehindItInOneReadAllArrive) {
  FrameReader r;
  r.Append(kChat + DealBytes() + MakeFrame("hbegin", 1) + MakeFrame("hcri1", 1) + MakeFrame("hcri2", 1) + "hcr");
  EXPECT_EQ(Summary(Drain(r)), (std::vector<std::string>{"0:hi", "1:" + DealBytes(), "2:hbegin", "2:hcri1",
                                                         "2:hcri2"}));
  r.Append("i1##############1");
  EXPECT_EQ(Summary(Drain(r)), std::vector<std::string>{"2:hcri1"});
}

struct GarbageCase {
  const char* name;
  std::vector<std::string> reads;
  std::vector<std::string> expected;  // Summary of the frames
};

TEST(TourFrameReader, GarbageIsDroppedWithoutTheFramesAroundIt) {
  const std::string discard = MakeFrame("hcri3", 1);
  const GarbageCase cases[] = {
      {"a short read of garbage ends with its read", {"xyz", discard}, {"2:hcri3"}},
      {"a frame's length of garbage", {std::string(20, '#') + discard}, {"2:hcri3"}},
      {"garbage longer than a frame", {std::string(45, '\xFF'), discard}, {"2:hcri3"}},
      {"nothing but number signs", {std::string(100, '#')}, {}},
      {"a frame without its seat digit", {"hcri3##############x" + discard}, {"2:hcri3"}},
      {"an end frame without its seat digit", {"e###################"}, {}},
      {"zero bytes", {std::string(30, '\0'), discard}, {"2:hcri3"}},
  };
  for (const auto& c : cases) {
    FrameReader r;
    std::vector<ReceivedFrame> got;
    for (const auto& read : c.reads) {
      r.Append(read);
      for (auto& f : Drain(r)) got.push_back(f);
    }
    EXPECT_EQ(Summary(got), c.expected) << c.name;
    EXPECT_TRUE(r.Empty()) << c.name;
    EXPECT_GT(r.Dropped(), 0u) << c.name;
  }
}

// Reads that wait together (the window was busy) keep their bounds: garbage
// at the end of one does not shift the frames of the next.
TEST(TourFrameReader, ReadsTakenTogetherMeanWhatTheyMeanOneByOne) {
  const std::vector<std::string> reads = {"junk", kDiscard + "x", kChat, "hhd1"};
  FrameReader oneByOne, together;
  std::vector<ReceivedFrame> first;
  for (const auto& read : reads) {
    oneByOne.Append(read);
    for (auto& f : Drain(oneByOne)) first.push_back(f);
    together.Append(read);
  }
  EXPECT_EQ(Summary(Drain(together)), Summary(first));
  EXPECT_EQ(Summary(first), (std::vector<std::string>{"2:hcri3", "0:hi"}));
  EXPECT_EQ(together.Pending(), 4u);  // "hhd1" waits for the rest of its frame
}

TEST(TourFrameReader, AChatTextIsCleanedOfControlCharacters) {
  FrameReader r;
  r.Append(std::string("sa\nb\x01", 5) + std::string(14, '#') + "2");
  const auto f = Drain(r);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].text, "a b ");
}

TEST(TourFrameReader, AFloodIsDroppedAndTheReaderGoesOn) {
  FrameReader r;
  r.Append(std::string(70000, 'x'));  // more than a game can send in one read
  EXPECT_EQ(r.Pending(), 0u);
  EXPECT_EQ(r.Dropped(), 70000u);
  for (int i = 0; i < 70; ++i) r.Append(std::string(1000, 'x'));  // reads nobody takes
  EXPECT_LE(r.Pending(), 64u * 1024);
  r.Append(kDiscard);
  EXPECT_EQ(Summary(Drain(r)), std::vector<std::string>{"2:hcri3"});
}

}  // namespace
}  // namespace ruzaduvo::online
