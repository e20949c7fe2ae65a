#include "app/command_line.h"

#include <gtest/gtest.h>

namespace ruzaduvo::app {
namespace {

TEST(GameOptions, ReadsEachOptionAndLeavesQtItsOwn) {
  const auto r = ParseOptions({"ruzaduvo", "--home", "/tmp/x", "--demo=3", "--variant", "7", "-platform", "offscreen"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.options.home, "/tmp/x");
  EXPECT_EQ(r.options.demoGames, 3);
  EXPECT_EQ(r.options.variant, 7);
  EXPECT_EQ(r.options.qtArguments, (std::vector<std::string>{"ruzaduvo", "-platform", "offscreen"}));
}

TEST(GameOptions, ALanDemoNamesItsHostOrGuest) {
  const auto r = ParseOptions({"ruzaduvo", "--demo", "1", "--lan-guest", "127.0.0.1:25999"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.options.lanGuestAddress, "127.0.0.1");
  EXPECT_EQ(r.options.lanGuestPort, 25999);
}

TEST(GameOptions, AnAccountDemoNamesTheAccountAndTheServer) {
  const auto r = ParseOptions(
      {"ruzaduvo", "--demo", "20", "--account", "Ann:pa:ss", "--services", "http://127.0.0.1:9000/"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.options.accountNick, "Ann");
  EXPECT_EQ(r.options.accountPassword, "pa:ss");  // the first colon parts them
  EXPECT_EQ(r.options.services, "http://127.0.0.1:9000");
}

TEST(GameOptions, ATournamentDemoNamesTheTable) {
  const auto r = ParseOptions({"ruzaduvo", "--demo", "1", "--account", "Ann:pw", "--tour", "10"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.options.tourTable, 10);
}

TEST(GameOptions, RefusesBadValuesWithAMessage) {
  const std::vector<std::vector<std::string>> bad = {
      {"ruzaduvo", "--variant", "4"}, {"ruzaduvo", "--variant"},      {"ruzaduvo", "--demo", "0"},
      {"ruzaduvo", "--demo", "2x"},   {"ruzaduvo", "--home", ""},     {"ruzaduvo", "--colour", "red"},
      {"ruzaduvo", "--lan-host", "25666"},  // a LAN demo needs --demo
      {"ruzaduvo", "--demo", "1", "--lan-guest", "nohost"},
      {"ruzaduvo", "--demo", "1", "--lan-host", "70000"},
      {"ruzaduvo", "--demo", "1", "--lan-host", "1", "--lan-guest", "a:2"},
      {"ruzaduvo", "--account", "Ann:pw"},  // an account demo needs --demo
      {"ruzaduvo", "--demo", "1", "--account", "Ann"},
      {"ruzaduvo", "--demo", "1", "--account", ":pw"},
      {"ruzaduvo", "--demo", "1", "--account", "Ann:pw", "--lan-host", "25666"},
      {"ruzaduvo", "--demo", "1", "--tour", "1"},  // a tournament demo needs an account
      {"ruzaduvo", "--account", "Ann:pw", "--tour", "1"},
      {"ruzaduvo", "--demo", "1", "--account", "Ann:pw", "--tour", "0"},
      {"ruzaduvo", "--demo", "1", "--account", "Ann:pw", "--tour", "11"},
      {"ruzaduvo", "--demo", "1", "--account", "Ann:pw", "--tour", "5", "--lan-host", "25666"},
      {"ruzaduvo", "--services", "127.0.0.1:8451"},
      {"ruzaduvo", "--services", "ftp://127.0.0.1"}};
  for (const auto& words : bad) EXPECT_FALSE(ParseOptions(words).error.empty()) << words.back();
}

}  // namespace
}  // namespace ruzaduvo::app
