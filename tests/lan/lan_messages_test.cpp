#include "lan/lan_messages.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/deck.h"

namespace ruzaduvo::lan {
namespace {

TEST(Hello, IsTheFixedWordsAndTheNamePaddedToTwenty) {
  const std::string hello = GuestHello("Ann");
  EXPECT_EQ(hello, "mox5125connect1Ann" + std::string(17, ' '));
  EXPECT_EQ(HelloName(hello), "Ann" + std::string(17, ' '));
  EXPECT_EQ(HostReply("Bob"), "connect2Bob" + std::string(17, ' '));
}

TEST(Hello, AnotherGameOrProtocolIsNotOurs) {
  for (const char* text : {"mox5225connect1Ann", "mox5124connect1Ann", "max5125connect1Ann", "mox5125connect2Ann",
                           "mox5125connect", ""})
    EXPECT_FALSE(HelloName(text)) << text;
}

Deal ShuffledDeal(int n, unsigned seed) {
  Deal deal;
  std::mt19937 rng(seed);
  engine::Shuffle(deal.cards, deal.ranks, deal.values, rng);
  deal.cardsPerHand = n;
  return deal;
}

TEST(DealMessage, IsThreeHundredFourteenBytesAndReadsBack) {
  const Deal deal = ShuffledDeal(6, 3);
  const std::string m = DealMessage(deal);
  ASSERT_EQ(m.size(), kDealLength);
  EXPECT_EQ(m.back(), '6');
  const auto back = ParseDeal(m);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->cards, deal.cards);
  EXPECT_EQ(back->values, deal.values);
  EXPECT_EQ(back->cardsPerHand, 6);
}

TEST(DealMessage, ADealTheGameCannotPlayIsRefused) {
  const std::string good = DealMessage(ShuffledDeal(5, 9));
  auto changed = [&](std::size_t at, char c) {
    std::string m = good;
    m[at] = c;
    return m;
  };
  std::string twice = good;
  twice[3] = good[1];  // card 2 becomes a copy of card 1
  twice[4] = good[2];
  const std::string cases[] = {
      good.substr(0, 313),   // short
      good + "x",            // long
      changed(0, 'h'),       // not a deal
      changed(1, 'Z'),       // a rank that is no rank
      changed(2, 'q'),       // a suit that is no suit
      twice,                 // a card twice
      changed(105, '9'),     // a rank number that is not the card's
      changed(209, '7'),     // a counting value that is not the card's
      changed(313, '4'),     // four cards per hand
      changed(313, 'x'),
  };
  for (const std::string& m : cases) EXPECT_FALSE(ParseDeal(m)) << m.substr(0, 8);
}

TEST(AddressCheck, FourPartsOfOneToThreeCharacters) {
  struct Case {
    const char* address;
    bool ok;
  };
  for (const Case& c : {Case{"1.2.3.4", true}, Case{"999.1.1.1", true}, Case{"192.168.1", false},
                        Case{"192.168.1.", false}, Case{"192.168.1.1.", false}, Case{"1..2.3", false},
                        Case{"1234.1.1.1", false}, Case{"", false}})
    EXPECT_EQ(IsAddressText(c.address), c.ok) << c.address;
}

}  // namespace
}  // namespace ruzaduvo::lan
