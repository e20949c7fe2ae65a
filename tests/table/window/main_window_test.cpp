#include <gtest/gtest.h>

#include "records/player_file.h"
#include "window_fixture.h"

namespace ruzaduvo::table {
namespace {

using testing::ReadFile;
using testing::WaitFor;
using testing::WindowFolder;

TEST(MainWindow, AMissingPlayerFileStopsTheProgramAfterItsMessage) {
  WindowFolder folder("missing");
  std::filesystem::remove(folder.ClubFile());
  auto window = folder.OpenWindow();
  EXPECT_TRUE(WaitFor([&] { return !window->isVisible(); }));
  EXPECT_EQ(window->ExitCode(), 1);
  EXPECT_FALSE(window->StartupDone());
}

TEST(MainWindow, TheTitleLeadsToTheMenuWithTheClubList) {
  WindowFolder folder("menu", true);
  auto window = folder.OpenWindow();
  ASSERT_TRUE(window->StartupDone());
  EXPECT_TRUE(window->IntroShowing());
  window->Image1Click();
  EXPECT_TRUE(window->MenuShowing());
  EXPECT_TRUE(window->Menu().Button[1]->isEnabled());
  EXPECT_TRUE(window->Menu().Button[1]->text().contains("Demo"));
  EXPECT_FALSE(window->Menu().Button[2]->isEnabled());  // a free line
  EXPECT_EQ(window->SlotOfPlayer("Demo"), 1);
  EXPECT_EQ(window->SlotOfPlayer("Nobody"), 6);
}

TEST(MainWindow, ClosingFromTheMenuLeavesThePlayerFileAlone) {
  WindowFolder folder("close_menu", true);
  const std::string before = ReadFile(folder.ClubFile());
  auto window = folder.OpenWindow();
  window->Image1Click();
  EXPECT_TRUE(window->close());
  EXPECT_EQ(ReadFile(folder.ClubFile()), before);
  EXPECT_EQ(ReadFile(folder.path() / "Ruzaduvo.ini").size() > 0, true);
}

class AtTheTable : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = folder_.OpenWindow();
    window_->Image1Click();
    window_->PlayerClick(1);  // Demo, empty password: the dialog answers itself
    ASSERT_TRUE(window_->State().TableActive);
  }
  bool Slot1Free() {
    auto lines = records::CheckPlayerFile(folder_.ClubFile()).lines;
    return !lines.empty() && records::IsFreeRecordLine(lines[0]);
  }
  WindowFolder folder_{"table", true};
  std::unique_ptr<TForm1> window_;
};

TEST_F(AtTheTable, ACardClickBeforeTheOpeningPressDoesNothing) {
  const auto& s = window_->State();
  ASSERT_EQ(s.DealPhase, 1);
  const int cards = s.HandCount[2];
  window_->ImageCards2MouseUp(Qt::LeftButton, 1);
  EXPECT_EQ(s.HandCount[2], cards);
  EXPECT_EQ(s.DealPhase, 1);
}

TEST_F(AtTheTable, TheOpeningPressLetsTheBottomSeatDiscardByClicks) {
  const auto& s = window_->State();
  window_->Button7Click();
  ASSERT_EQ(s.DealPhase, 2);
  // The computer discards on the timer when it is its turn.
  ASSERT_TRUE(WaitFor([&] { return s.Stage == engine::kStageSeat2Discards || s.Stage == 3; }));
  if (s.Stage == engine::kStageSeat2Discards) {
    const int cards = s.HandCount[2];
    window_->ImageCards2MouseUp(Qt::LeftButton, 1);
    EXPECT_EQ(s.HandCount[2], cards - 1);
  }
}

TEST_F(AtTheTable, QuittingToTheMenuCostsThePlayerHisRecord) {
  EXPECT_FALSE(Slot1Free());
  window_->QuitClick();  // asked, answered Yes
  EXPECT_TRUE(window_->MenuShowing());
  EXPECT_FALSE(window_->State().TableActive);
  EXPECT_TRUE(Slot1Free());
}

TEST_F(AtTheTable, ClosingTheWindowDuringAGameCostsThePlayerHisRecord) {
  EXPECT_TRUE(window_->close());
  EXPECT_TRUE(Slot1Free());
}

}  // namespace
}  // namespace ruzaduvo::table
