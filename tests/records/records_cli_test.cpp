#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/file_io.h"
#include "records/history.h"
#include "records/player_file.h"
#include "run_cli.h"

namespace ruzaduvo::records {
namespace {

namespace fs = std::filesystem;

using cli::testing::RunCli;

class CliRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("ruzaduvo_cli_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    home_ = root_ / "Ruzaduvo";
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_, home_;
};

TEST_F(CliRecordsTest, ListsFilesWrittenByTheProgram) {
  ASSERT_EQ(InstallIfFirstStart(home_), InstallResult::Installed);
  PlayerFile file(home_ / kLocalPlayerFileName);
  ASSERT_TRUE(file.InsertRecord(RecordLine("\xC8\xE3\xEE\xF0\xFC", 1200000, 1, 12, PasswordField("")), false));
  const HisStr games[] = {{"\xD0\x98\xD0\xB3\xD0\xBE\xD1\x80\xD1\x8C", 1, 12, 1.2, kKindLocal},
                          {"A/B", 1, -15, -0.25, kKindLan}};
  ASSERT_TRUE(SaveGames(home_, games));
  const auto run = RunCli("records --home '" + home_.string() + "'");
  ASSERT_EQ(run.exitCode, 0);
  const std::string& json = run.out;
  EXPECT_NE(json.find("{\"file\":\"Ruzaduvo.clb\",\"state\":\"valid\",\"writable\":true,\"records\":[{\"name\":"
                      "\"Игорь\",\"rating\":1.2,\"games\":1,\"score\":12}],\"topTen\":[{\"name\":\"Grand Master\","
                      "\"score\":300}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("{\"file\":\"Ruzaduvo.net\",\"state\":\"valid\",\"writable\":true,\"records\":[],"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"history\":[{\"number\":1,\"date\":\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"player\":\"Игорь\",\"games\":1,\"result\":12,\"rating\":1.2,\"kind\":\"Local\"}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"player\":\"A/B\",\"games\":1,\"result\":-15,\"rating\":-0.25,\"kind\":\"Net\"}]}]}"),
            std::string::npos)
      << json;
}

TEST_F(CliRecordsTest, ReportsMissingAndIncorrectFiles) {
  ASSERT_EQ(InstallIfFirstStart(home_), InstallResult::Installed);
  fs::remove(home_ / kNetPlayerFileName);
  std::string text = common::ReadFileBytes(home_ / kLocalPlayerFileName).value();
  text[0] = 'X';
  ASSERT_TRUE(common::WriteFileAtomic(home_ / kLocalPlayerFileName, text));
  ASSERT_TRUE(fs::create_directories(HistoryFolder(home_)));
  ASSERT_TRUE(common::WriteFileAtomic(HistoryFilePath(home_, 1), "not a history\r\n"));
  const auto run = RunCli("records --home '" + home_.string() + "'");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("{\"file\":\"Ruzaduvo.clb\",\"state\":\"incorrect\",\"problem\":\"the check sums do not "
                         "match\"}"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("{\"file\":\"Ruzaduvo.net\",\"state\":\"missing\"}"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"history\":[]}"), std::string::npos) << run.out;
  // Looking does not install: a folder that is not there stays absent.
  const auto absent = RunCli("records --home '" + (root_ / "nowhere").string() + "'");
  EXPECT_EQ(absent.exitCode, 0);
  EXPECT_FALSE(fs::exists(root_ / "nowhere"));
}

TEST(CliNewRating, ComputesAndRefusesBadInput) {
  EXPECT_EQ(RunCli("new-rating --games-before 0 --rating 0 --result 12").out, "{\"rating\":1.2}\n");
  EXPECT_EQ(RunCli("new-rating --games-before 1 --rating 0.000001 --result 0").out, "{\"rating\":0.0}\n");
  EXPECT_EQ(RunCli("new-rating --games-before 0 --rating 0 --result 1200").out, "{\"rating\":99.99}\n");
  EXPECT_EQ(RunCli("new-rating --games-before 19 --rating 1,5 --result 30").out, "{\"rating\":1.575}\n");
  for (const char* bad : {"new-rating --games-before -1 --rating 0 --result 1",
                          "new-rating --games-before 1 --rating abc --result 1",
                          "new-rating --games-before 1 --rating 100 --result 1",
                          "new-rating --games-before 1 --rating 0", "new-rating --games-before 1 --rating 0 --result x",
                          "records --home", "records extra", "records --bogus 1"})
  {
    const auto run = RunCli(bad);
    EXPECT_EQ(run.exitCode, 2) << bad;
    EXPECT_NE(run.err.find("usage: ruzaduvo-cli"), std::string::npos) << bad;
  }
}

}  // namespace
}  // namespace ruzaduvo::records
