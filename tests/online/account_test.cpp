// The account arithmetic and tables without a service: the rating's start
// charge and settlement, the cycle prizes, the result statistics, the
// messages, and the user file's Save and Delete.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <vector>

#include "common/file_io.h"
#include "online/account_actions.h"
#include "online/account_games.h"
#include "online/account_rating.h"
#include "online/start_and_result_stats.h"
#include "online/user_file.h"
#include "server_process.h"

namespace ruzaduvo::online {
namespace {

double MeanPlusCount(const std::vector<int>& results) {
  const double n = results.size();
  return std::accumulate(results.begin(), results.end(), 0.0) / n + n / kAccountCountWeight;
}

TEST(AccountRating, StaysTheMeanOfTheResultsPlusOneTwentiethOfTheirCount) {
  const std::vector<int> games = {12, -7, 30, 0, -121, 5, 61};
  std::vector<int> counted;
  double rating = 0.0;
  for (const int v : games) {
    const int before = static_cast<int>(counted.size());
    const double charged = ChargedRating(before, rating);
    // Charged: the game counts as -50 until it ends.
    std::vector<int> unfinished = counted;
    unfinished.push_back(-50);
    EXPECT_NEAR(charged, MeanPlusCount(unfinished), 1e-9) << "game " << before + 1;

    const auto settled = SettledRating(before + 1, charged, v);
    ASSERT_TRUE(settled.has_value());
    counted.push_back(v);
    EXPECT_NEAR(*settled, MeanPlusCount(counted), 1e-9) << "game " << before + 1;
    rating = *settled;
  }
}

TEST(AccountRating, FirstGameAndAGameNeverSettled) {
  EXPECT_NEAR(ChargedRating(0, 0.0), -49.95, 1e-12);
  EXPECT_NEAR(*SettledRating(1, -49.95, 12), 12.05, 1e-12);
  // Left unfinished after three games of mean 10: four games, the last at -50.
  EXPECT_NEAR(ChargedRating(3, 10.0 + 3 / 20.0), (30.0 - 50.0) / 4 + 4 / 20.0, 1e-12);
  // Nothing to settle when the charge is not counted.
  EXPECT_FALSE(SettledRating(0, 3.0, 10).has_value());
  EXPECT_FALSE(SettledRating(-1, 3.0, 10).has_value());
}

TEST(AccountCycle, PrizeByPlace) {
  const std::pair<int, int> cases[] = {{1, 25}, {2, 10}, {10, 10}, {11, 0}, {0, 0}, {-1, 0}, {1000, 0}};
  for (const auto& [place, prize] : cases) EXPECT_EQ(CyclePrize(place), prize) << "place " << place;
}

TEST(ResultStats, TwelveNumbersFromTheFactsOfTheGame) {
  using A = std::array<int, 12>;
  struct Case {
    const char* name;
    GameResultFacts facts;
    A numbers;
  };
  const Case cases[] = {
      {"won against the computer", {PlayedAgainst::kComputer, false, 0, false, 12}, A{1, 0, 12, 0}},
      {"lost the 20th against the computer", {PlayedAgainst::kComputer, false, 0, true, -31}, A{1, 1, 0, 31}},
      {"drawn against the computer", {PlayedAgainst::kComputer, false, 0, false, 0}, A{1}},
      {"LAN host", {PlayedAgainst::kLan, true, 0, true, 20}, A{0, 0, 0, 0, 1}},
      {"LAN guest", {PlayedAgainst::kLan, false, 0, false, -20}, A{}},
      {"tournament seat 1", {PlayedAgainst::kTournament, false, 1, true, 7}, A{0, 0, 0, 0, 0, 1}},
      {"tournament seat 2", {PlayedAgainst::kTournament, false, 2, false, -7}, A{}},
  };
  for (const Case& c : cases) EXPECT_EQ(GameResultNumbers(c.facts), c.numbers) << c.name;
}

TEST(AccountMessage, EachWordTranslatedOnItsOwnAndJoinedAsItIs) {
  const AccountMessage m{{kCouldNotConnect, kRepeatQuestion}, "\n\r"};
  EXPECT_EQ(m.English(), "Could not connect to server!\n\rRepeat?");
  EXPECT_EQ(m.Translated([](const std::string& w) { return "<" + w + ">"; }),
            "<Could not connect to server!>\n\r<Repeat?>");
}

class UserFileButtons : public ::testing::Test {
 protected:
  UserFileButtons() {
    session_.user.Nick = "Ann.B";
    session_.user.Pw = "secret-1";
    session_.user.PwC = EncipherPassword("secret-1");
    session_.state = AccountState::kLoggedIn;
  }
  testing::TempFolder folder_{"account"};
  AccountSession session_;
};

TEST_F(UserFileButtons, SaveWritesTheNickAndCipherAndDeleteRemovesThem) {
  ASSERT_TRUE(SaveUserFile(session_, folder_.path()));
  EXPECT_TRUE(session_.userFile);
  const auto saved = ReadUserFile(folder_.path());
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->nick, "Ann.B");
  EXPECT_EQ(LoginPassword(saved->pwC), "secret-1");

  EXPECT_TRUE(DeleteUserFile(session_, folder_.path()));
  EXPECT_FALSE(session_.userFile);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / kUserFileName));
  EXPECT_TRUE(DeleteUserFile(session_, folder_.path()));  // nothing left to delete
  EXPECT_FALSE(session_.userFile);
}

TEST_F(UserFileButtons, AFailedWriteChangesNothing) {
  // The shared folder is a plain file: nothing can be written under it.
  const auto notAFolder = folder_.path() / "plain";
  std::ofstream(notAFolder) << "x";
  EXPECT_FALSE(SaveUserFile(session_, notAFolder));
  EXPECT_FALSE(session_.userFile);

  // An earlier file stays, and so does the flag that says it is there.
  ASSERT_TRUE(SaveUserFile(session_, folder_.path()));
  session_.user.Nick = "Bert";
  const common::ScopedWriteFunction fullDisk([](int, const char*, std::size_t) { return false; });
  EXPECT_FALSE(SaveUserFile(session_, folder_.path()));
  EXPECT_TRUE(session_.userFile);
  EXPECT_EQ(ReadUserFile(folder_.path())->nick, "Ann.B");
}

TEST_F(UserFileButtons, AFileThatCannotBeDeletedKeepsTheFlag) {
  // A folder in the user file's place, with something in it.
  std::filesystem::create_directories(folder_.path() / kUserFileName / "inside");
  session_.userFile = true;
  EXPECT_FALSE(DeleteUserFile(session_, folder_.path()));
  EXPECT_TRUE(session_.userFile);
}

}  // namespace
}  // namespace ruzaduvo::online
