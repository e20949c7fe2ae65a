/*
 * Exercises the game history files: SaveGames appends each finished game as a fixed-width line to
 * the numbered file in use, and each file closes with an end line and a totals line of check
 * values that CheckFile verifies. ListHistory lists valid files in number order, stopping at the
 * first one missing. A damaged file is kept under a .damaged name and restarted, a file of 840
 * games passes on to the next number, and a failed write leaves the old file unchanged.
 */
#include "records/history.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

#include "common/file_io.h"
#include "common/text_lines.h"
#include "temp_folder.h"

namespace ruzaduvo::records {
namespace {

namespace fs = std::filesystem;

// 9:05 on 3 February 2024, local time.
std::chrono::system_clock::time_point Morning() {
  // tm_year counts from 1900 and tm_mon from 0; tm_isdst −1 lets mktime settle daylight saving,
  // keeping 9:05 in any local zone.
  std::tm parts{};
  parts.tm_year = 124;
  parts.tm_mon = 1;
  parts.tm_mday = 3;
  parts.tm_hour = 9;
  parts.tm_min = 5;
  parts.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

std::string IntPadded(const LineCheck& check) {
  char text[32];
  // The three check values as zero-padded five-digit fields, the 15 characters that end a game
  // line.
  std::snprintf(text, sizeof text, "%05ld%05ld%05ld", check.a, check.b, check.c);
  return text;
}

HisStr Game(const std::string& name, int result = 12, double rating = 1.2, int kind = kKindLocal) {
  return HisStr{name, 1, result, rating, kind};
}

class HistoryTest : public ::testing::Test {
 protected:
  // Every save is stamped with the same moment so line contents can be predicted.
  bool Save(const HisStr& game) { return SaveGames(home_.path(), std::span<const HisStr>(&game, 1), Morning()); }
  bool SaveMany(int count) {
    std::vector<HisStr> games(count, Game("Anna"));
    return SaveGames(home_.path(), games, Morning());
  }
  std::string FileText(int n) { return common::ReadFileBytes(HistoryFilePath(home_.path(), n)).value_or(""); }
  TempFolder home_{"history"};
};

// A game line is 114 characters: time with a space-padded hour, date, name cut to 51, a three-wide
// field, result and rating right-aligned in 10 each, the kind letter padded with '#', then the
// check digits.
TEST_F(HistoryTest, GameLineLayout) {
  const std::string line = GameLine(Game(std::string(60, 'n'), -15, -0.25, kKindLan), Morning());
  ASSERT_EQ(line.size(), 114u);
  EXPECT_EQ(line.substr(0, 5), " 9:05");
  EXPECT_EQ(line.substr(5, 10), "03.02.2024");
  EXPECT_EQ(line.substr(15, 51), std::string(51, 'n'));  // a long name is cut
  EXPECT_EQ(line.substr(66, 3), "  1");
  EXPECT_EQ(line.substr(69, 10), "       -15");
  EXPECT_EQ(line.substr(79, 10), "     -0,25");
  EXPECT_EQ(line.substr(89, 10), "N#########");
  const LineCheck check = ComputeLineCheck(line);
  EXPECT_EQ(line.substr(99), IntPadded(check));
}

TEST_F(HistoryTest, SavesChecksAndListsGames) {
  EXPECT_FALSE(CheckFile(home_.path(), 1).valid);
  EXPECT_TRUE(ListHistory(home_.path()).empty());
  ASSERT_TRUE(Save(Game("Anna", 12, 1.2)));
  ASSERT_TRUE(Save(Game("Игрок/Гость", -3, 0.75, kKindLan)));
  // Two games make four lines: the game lines, the end line and a 30-character totals line.
  const HistoryFileInfo info = CheckFile(home_.path(), 1);
  ASSERT_TRUE(info.valid);
  EXPECT_EQ(info.games, 2);
  EXPECT_EQ(info.date.size(), 10u);
  const std::vector<std::string> lines = common::SplitLines(FileText(1));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], EndLine());
  EXPECT_EQ(lines[2].substr(0, 3), "$\x97}");
  EXPECT_EQ(lines[3].size(), 30u);
  const auto listing = ListHistory(home_.path());
  ASSERT_EQ(listing.size(), 1u);
  EXPECT_EQ(listing[0].number, 1);
  ASSERT_EQ(listing[0].rows.size(), 2u);
  // The Cyrillic name is listed as 11 bytes, one per character.
  EXPECT_EQ(listing[0].rows[1].player.substr(0, 11), "\xC8\xE3\xF0\xEE\xEA/\xC3\xEE\xF1\xF2\xFC");
  EXPECT_EQ(listing[0].rows[1].kind, "Net");
  EXPECT_EQ(listing[0].rows[1].result, "        -3");
  EXPECT_EQ(listing[0].rows[0].rating, "      1,20");
  // A rewrite keeps the earlier lines byte for byte.
  const std::string before = FileText(1);
  ASSERT_TRUE(Save(Game("Boris")));
  // Each game line is 114 characters plus a two-byte line break, so the first two games fill 2 ×
  // 116 bytes.
  EXPECT_EQ(FileText(1).substr(0, 2 * 116), before.substr(0, 2 * 116));
}

// 839 plus one fill file 1 to 840 games; the next game must open file 2 and leave file 1 at 840.
TEST_F(HistoryTest, The841stGameStartsTheNextFile) {
  ASSERT_TRUE(SaveMany(839));
  ASSERT_TRUE(Save(Game("Last of one")));
  EXPECT_EQ(CheckFile(home_.path(), 1).games, 840);
  ASSERT_TRUE(Save(Game("First of two")));
  EXPECT_EQ(CheckFile(home_.path(), 1).games, 840);
  const HistoryFileInfo second = CheckFile(home_.path(), 2);
  ASSERT_TRUE(second.valid);
  EXPECT_EQ(second.games, 1);
  EXPECT_EQ(ListHistory(home_.path()).size(), 2u);
}

TEST_F(HistoryTest, ADamagedFileIsListedNoMoreAndStartedAfresh) {
  ASSERT_TRUE(Save(Game("Anna")));
  ASSERT_TRUE(Save(Game("Boris")));
  std::string text = FileText(1);
  text[20] = 'X';  // a name character: the totals no longer match
  ASSERT_TRUE(common::WriteFileAtomic(HistoryFilePath(home_.path(), 1), text));
  EXPECT_FALSE(CheckFile(home_.path(), 1).valid);
  EXPECT_TRUE(ListHistory(home_.path()).empty());
  // This save sets the damaged file aside as .damaged and starts file 1 over with only Clara.
  ASSERT_TRUE(Save(Game("Clara")));
  const HistoryFileInfo info = CheckFile(home_.path(), 1);
  ASSERT_TRUE(info.valid);
  EXPECT_EQ(info.games, 1);
  EXPECT_EQ(common::ReadFileBytes(HistoryFilePath(home_.path(), 1).string() + ".damaged").value(), text);
}

TEST_F(HistoryTest, EveryDamagedCopyIsKept) {
  std::vector<std::string> damaged;
  // Each round damages file 1 and saves again; the second copy goes to .damaged2, so the first is
  // not overwritten.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(SaveMany(3 + round));
    std::string text = FileText(1);
    text[20] = 'X';
    ASSERT_TRUE(common::WriteFileAtomic(HistoryFilePath(home_.path(), 1), text));
    damaged.push_back(text);
    ASSERT_TRUE(Save(Game("Clara")));
  }
  const std::string base = HistoryFilePath(home_.path(), 1).string();
  EXPECT_EQ(common::ReadFileBytes(base + ".damaged").value(), damaged[0]);
  EXPECT_EQ(common::ReadFileBytes(base + ".damaged2").value(), damaged[1]);
}

TEST_F(HistoryTest, ANameWithALineBreakStaysOnItsLine) {
  // The break inside the name must not split the game line, or the file would no longer count two
  // games.
  ASSERT_TRUE(Save(Game("Evil\nName")));
  ASSERT_TRUE(Save(Game("Anna")));
  const HistoryFileInfo info = CheckFile(home_.path(), 1);
  EXPECT_TRUE(info.valid);
  EXPECT_EQ(info.games, 2);
}

TEST_F(HistoryTest, BrokenStructureIsInvalid) {
  ASSERT_TRUE(Save(Game("Anna")));
  const std::string good = FileText(1);
  const std::vector<std::string> lines = common::SplitLines(good);
  // Writes a cut-down variant over file 1 and reports whether CheckFile now rejects it.
  auto invalid = [&](std::vector<std::string> damaged) {
    EXPECT_TRUE(common::WriteFileAtomic(HistoryFilePath(home_.path(), 1), common::JoinLines(damaged)));
    return !CheckFile(home_.path(), 1).valid;
  };
  EXPECT_TRUE(invalid({lines[0], lines[1]}));                      // no totals line
  EXPECT_TRUE(invalid({lines[0], lines[2]}));                      // no end line
  EXPECT_TRUE(invalid({lines[0].substr(0, 113), lines[1], lines[2]}));  // a short game line
  EXPECT_TRUE(invalid({lines[0], lines[1], lines[2].substr(0, 29)}));    // a short totals line
  EXPECT_TRUE(invalid({lines[0], lines[1], "00000x0000" + lines[2].substr(10)}));
  EXPECT_TRUE(invalid({}));
  EXPECT_FALSE(invalid(lines));
  // Line breaks of LF alone still pass.
  std::string lf = good;
  std::erase(lf, '\r');
  ASSERT_TRUE(common::WriteFileAtomic(HistoryFilePath(home_.path(), 1), lf));
  EXPECT_TRUE(CheckFile(home_.path(), 1).valid);
}

TEST_F(HistoryTest, AGapEndsTheListAndIsFilledNext) {
  ASSERT_TRUE(SaveMany(840));
  ASSERT_TRUE(SaveMany(840));
  ASSERT_TRUE(Save(Game("In three")));
  fs::remove(HistoryFilePath(home_.path(), 2));
  // With file 2 gone the listing stops after file 1 although file 3 remains; the next save fills
  // number 2.
  EXPECT_EQ(ListHistory(home_.path()).size(), 1u);
  ASSERT_TRUE(Save(Game("Into two")));
  EXPECT_EQ(CheckFile(home_.path(), 2).games, 1);
  EXPECT_EQ(ListHistory(home_.path()).size(), 3u);
}

TEST_F(HistoryTest, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(Save(Game("Anna")));
  const std::string before = FileText(1);
  {
    // Every write fails while this object lives, as on a full disk; Save must report false and
    // file 1 keep its bytes.
    common::ScopedWriteFunction full_disk([](int, const char*, std::size_t) { return false; });
    EXPECT_FALSE(Save(Game("Boris")));
  }
  EXPECT_EQ(FileText(1), before);
}

}  // namespace
}  // namespace ruzaduvo::records
