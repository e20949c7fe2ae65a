#include <gtest/gtest.h>

#include "run_cli.h"

namespace ruzaduvo::cli::testing {
namespace {

struct Case {
  const char* args;
  const char* out;
};

TEST(EngineCli, AnswersEachCommandWithOneJsonLine) {
  const Case cases[] = {
      {"count --variant 6 --starter 5C 5H 5D 5S JC",
       R"({"points":29,"value":28.0002,"fifteens":16,"pairs":0,"threes":0,"fours":12,"runs":0,"flush":0,"jack":1})"},
      {"count --variant 6 --crib --starter 5S JS AH 9S QC",
       R"({"points":6,"value":6.01115,"fifteens":6,"pairs":0,"threes":0,"fours":0,"runs":0,"flush":0,"jack":0})"},
      {"count --variant 5 --starter qs 2h 4h 6h",
       R"({"points":3,"value":3.00218,"fifteens":0,"pairs":0,"threes":0,"fours":0,"runs":0,"flush":3,"jack":0})"},
      // The standard rules: the crib's jack of the starter's suit scores, and
      // two hearts of a 3-card hand make no flush with a heart starter.
      {"count --variant 6 --crib --rules standard --starter 5S JS AH 9S QC",
       R"({"points":7,"value":6.01115,"fifteens":6,"pairs":0,"threes":0,"fours":0,"runs":0,"flush":0,"jack":1})"},
      {"count --variant 5 --rules standard --starter qh 2h 4h 8c",
       R"({"points":0,"value":0.00116,"fifteens":0,"pairs":0,"threes":0,"fours":0,"runs":0,"flush":0,"jack":0})"},
      {"count --variant 5 --rules game --starter qh 2h 4h 8c",
       R"({"points":3,"value":3.00116,"fifteens":0,"pairs":0,"threes":0,"fours":0,"runs":0,"flush":3,"jack":0})"},
      {"value --variant 6 5H QH 5C JS", R"({"value":10.0101})"},
      {"discard --variant 6 5H QH 5C KC 10D JS", R"({"discard":["KC","10D"],"score":10.0101})"},
      {"discard --variant 7 TH JH QH KH AS 2S 3S", R"({"discard":["10H","AS"],"score":9.01015})"},
      {"play --hand 3H,5C,9D --series 10S", R"({"card":"5C"})"},
      {"play --hand 8H,9C --series KS,QH,5D", R"({"card":null})"},
      {"play --hand 2h,10c", R"({"card":"2H"})"},
      {"score-play 10S 5C 10D", R"({"points":2,"kinds":["15"]})"},
      {"score-play 5H 10C 5D", R"({"points":2,"kinds":["15"]})"},
      {"score-play 7H 7C", R"({"points":2,"kinds":["Pair"]})"},
      {"score-play 10C 6D 5H 5C 5S", R"({"points":10,"kinds":["15","Three","31"]})"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 0) << c.args << "\n" << r.err;
    EXPECT_EQ(r.out, std::string(c.out) + "\n") << c.args;
  }
}

TEST(EngineCli, RefusesBadInputWithExitCodeTwo) {
  const Case cases[] = {
      {"count --variant 6 --starter 5C 5H 5D 5S", "needs exactly 4 cards"},
      {"count --variant 6 --starter 5C 5H 5D 5S 5C", "given twice"},
      {"count --variant 6 5H 5D 5S JC", "--starter is required"},
      {"count --variant 8 --starter 5C 5H 5D 5S JC", "--variant must be"},
      {"count --variant 7 --crib --starter 5C 5H 5D 5S 6C JC", "a crib needs exactly 4 cards"},
      {"value --variant 6 5H 1H 5C JS", "unknown card \"1H\""},
      {"value --variant 6 5H ZZ 5C JS", "unknown card"},
      {"discard --variant 5 5H QH 5C KC", "needs exactly 5 cards"},
      {"play --hand 3H,5C --series 10S,10D,QS,2C", "over 31"},
      {"play --hand 3H,10S --series 10S", "given twice"},
      {"play --hand 2H,3H,4H,5H,6H,7H,8H,9H", "1 to 7 cards"},
      {"play --series 10S", "--hand is required"},
      {"score-play", "needs the cards"},
      {"score-play KH QH JH 2C", "over 31"},
      {"simulate --variant 6 --games 0", "--games must be"},
      {"simulate --variant 6 --games many", "--games must be"},
      {"simulate --variant 6 --games 3 --seed", "needs a value"},
      {"simulate --variant 6 --games 3 --rules house", "--rules must be standard or game"},
      {"simulate --variant 6 --games 3 --seat2 master", "--seat2 must be standard or expert"},
      {"count --variant 6 --rules --starter 5C 5H 5D 5S JC", "--rules must be standard or game"},
      {"count --variant 6 --bogus --starter 5C 5H 5D 5S JC", "unknown option --bogus"},
      {"shuffle", "unknown command"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_NE(r.err.find(c.out), std::string::npos) << c.args << "\n" << r.err;
  }
}

TEST(EngineCli, SimulatesWholeGamesWithPlausibleFigures) {
  const CliResult r = RunCli("simulate --variant 5 --games 50 --seed 3");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\"games\":50,\"deals\":", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\"opening\":3.0000"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"games_per_second\":"), std::string::npos);
  EXPECT_EQ(RunCli("simulate --variant 5 --games 50 --seed 3").out.substr(0, 60), r.out.substr(0, 60))
      << "the same seed replays the same games";
}

TEST(EngineCli, SimulatesTheExpertByEitherRulesWithTheWinRates) {
  const CliResult r = RunCli("simulate --variant 5 --games 40 --seed 3 --rules standard --seat1 expert");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\"games\":40,\"deals\":", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\"rules\":\"standard\",\"seats\":[\"expert\",\"standard\"],\"win_rate\":[0."), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\"win_rate_95\":[["), std::string::npos) << r.out;
  // Without the options: the game's rules and the standard computer on both seats.
  EXPECT_NE(RunCli("simulate --variant 5 --games 4 --seed 3").out.find("\"rules\":\"game\",\"seats\":[\"standard\",\"standard\"]"),
            std::string::npos);
}

}  // namespace
}  // namespace ruzaduvo::cli::testing
