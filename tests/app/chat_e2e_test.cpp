// Two copies of the real program and a fresh server, with the calendar and
// its checks at test pace: one writes a line in the chat window; in the
// other the chat beacon turns at its next check, the sound plays and the
// chat window shows the line as new. The operator then raises the news
// number: the news beacon turns, and opening the news marks it read.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "e2e_support.h"
#include "online/server_process.h"
#include "online/web_api_client.h"
#include "program_process.h"

namespace ruzaduvo {
namespace {

namespace fs = std::filesystem;
using e2e::ReadAll;
using e2e::StartProgram;
using e2e::WaitProgram;

class ChatE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<testing::ServerProcess>(RUZADUVO_SERVER, testing::DatabaseArguments(),
                                                       "news.number = 0\n");
    ASSERT_TRUE(server_->Running()) << server_->Log();
    base_ = fs::temp_directory_path() / ("ruzaduvo_chat_e2e_" + std::to_string(getpid()));
    fs::remove_all(base_);
    // Each program in a folder of its own: the seen-state files live in the
    // folder above the program's.
    fs::create_directories(base_ / "writer");
    fs::create_directories(base_ / "watcher");
  }
  void TearDown() override { fs::remove_all(base_); }

  pid_t Program(const std::string& who, std::vector<std::string> more) {
    std::vector<std::string> args{"--home", (base_ / who / "Ruzaduvo").string(), "--services", server_->Base(),
                                  "--short-timers"};
    args.insert(args.end(), more.begin(), more.end());
    return StartProgram(args, base_ / (who + ".log"));
  }
  bool LogHas(const std::string& who, const std::string& text) const {
    return ReadAll(base_ / (who + ".log")).find(text) != std::string::npos;
  }
  bool AwaitLog(const std::string& who, const std::string& text) const {
    for (int i = 0; i < 600 && !LogHas(who, text); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return LogHas(who, text);
  }

  std::unique_ptr<testing::ServerProcess> server_;
  fs::path base_;
};

TEST_F(ChatE2e, ALineWrittenInOneProgramTurnsTheOthersBeaconAndTheNewsFollows) {
  // An earlier message: the first one of a fresh chat counts as seen.
  online::WebApiClient client(online::AddressesAt(server_->Base()));
  ASSERT_GE(client.WriteRecord(online::kChatGameNumber, "Ann", "Reno", "3-034", 1, "W", "9:00_01.12.2026_Game",
                               "Hello_all"),
            0)
      << server_->Log();

  const pid_t watcher = Program("watcher", {"--chat-watch"});
  ASSERT_TRUE(AwaitLog("watcher", "ruzaduvo: watch: at the menu")) << ReadAll(base_ / "watcher.log");
  const pid_t writer = Program("writer", {"--chat-say", "hi there?"});
  EXPECT_EQ(WaitProgram(writer), 0) << ReadAll(base_ / "writer.log");

  ASSERT_TRUE(AwaitLog("watcher", "chat: beacon off")) << ReadAll(base_ / "watcher.log");
  EXPECT_TRUE(LogHas("watcher", "ruzaduvo: chat: beacon on"));
  EXPECT_TRUE(LogHas("watcher", "ruzaduvo: sound WToMenK"));
  EXPECT_TRUE(LogHas("watcher", "ruzaduvo: chat: 2. hi there  NEW")) << ReadAll(base_ / "watcher.log");
  EXPECT_TRUE(LogHas("watcher", "ruzaduvo: chat: 1. Hello all\n"));  // seen before: not new

  // The operator raises the news number and has the server read it again.
  std::ofstream(server_->DataFolder() / "ruzaduvo-server.conf") << "news.number = 9\n";
  server_->Signal(SIGHUP);
  EXPECT_EQ(WaitProgram(watcher), 0) << ReadAll(base_ / "watcher.log");
  EXPECT_TRUE(LogHas("watcher", "ruzaduvo: news: beacon on"));
  EXPECT_TRUE(LogHas("watcher", "ruzaduvo: news: opened"));
  EXPECT_TRUE(LogHas("watcher", "ruzaduvo: news: beacon off"));
  EXPECT_EQ(ReadAll(base_ / "watcher" / "MoxNewsMox.ini"), "9\r\n");
  // The chat's seen number is the new line's.
  EXPECT_EQ(ReadAll(base_ / "watcher" / "MoxChatMox.ini").substr(0, 3), "2\r\n");
}

}  // namespace
}  // namespace ruzaduvo
