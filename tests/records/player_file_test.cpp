/*
 * Tests the player file: 17 text lines holding five record lines, ten top-ten lines, a marker line
 * and a line of three check sums over the first 583 characters. Pure functions build, check and
 * edit these lines in memory, while PlayerFile ties them to a path, checks the file again before a
 * change, rewrites it and reports trouble through a message callback. A file found incorrect or
 * read-only at start is not written, and InstallIfFirstStart does not install again into a folder
 * that already holds an installation.
 */
#include "records/player_file.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "common/text_lines.h"
#include "records/formats.h"
#include "temp_folder.h"

namespace ruzaduvo::records {
namespace {

namespace fs = std::filesystem;

// Builds a record line with the password already turned into its digit field.
std::string Record(const std::string& name, long long rating, int kon, int score, const std::string& password = "") {
  return RecordLine(name, rating, kon, score, PasswordField(password));
}

// A valid file with records a (2.0), b (1.0), c (-0.5) and two free lines.
PlayerLines ThreePlayers() {
  PlayerLines lines = InitialPlayerLines();
  lines[0] = Record("Anna", 2000000, 40, 5, "pw");
  lines[1] = Record("Boris", 1000000, 7, -3);
  lines[2] = Record("Clara", -500000, 19, 12, "abcde");
  // The sums are stamped after the edits so the file checks as valid.
  StampCheckSums(lines);
  return lines;
}

TEST(PlayerFile, CheckSumsOverTheFirst583Characters) {
  // Lines sized as in a real file: five records of 59, ten top-ten lines of 26 and a marker line
  // of 28 make 583 characters, each 'A', code 65.
  PlayerLines lines(17);
  for (int i = 0; i < 16; ++i) lines[i] = std::string(i < 5 ? 59 : i < 15 ? 26 : 28, 'A');
  lines[16] = "0#####LNX#";
  // 583 × 65; 291 even positions; 194 positions divisible by 3.
  EXPECT_EQ(ComputeCheckSums(lines), (CheckSums{37895, 18915, 12610}));
  lines[0][1] = 'B';  // position 2: even, not a multiple of 3
  lines[0][2] = 'C';  // position 3
  // The sums are of all codes, of codes at even positions and of codes at positions divisible by
  // 3, counted from 1: 'B' at position 2 adds 1 to the first two, 'C' at position 3 adds 2 to the
  // first and third.
  EXPECT_EQ(ComputeCheckSums(lines), (CheckSums{37898, 18916, 12612}));
  lines[15] += "extra";  // past character 583: not summed
  EXPECT_EQ(ComputeCheckSums(lines), (CheckSums{37898, 18916, 12612}));
  lines[15].resize(28);
  StampCheckSums(lines);
  // Stamping appends the three sums as six-digit fields to the check line.
  EXPECT_EQ(lines[16], "0#####LNX#037898018916012612");
}

TEST(PlayerFile, RecordLineLayout) {
  EXPECT_EQ(FreeRecordLine().size(), 59u);
  // A record line holds the name in 20 characters, the rating in 10 with a comma, games and score
  // in 7 each, and the password as 15 digits, three for each character of a five-character field
  // padded with spaces.
  EXPECT_EQ(Record("Anna", 1500000, 21, -15, "ab"),
            "Anna                  1,500000     21    -15979980914914914");
  auto record = ParseRecordLine(Record("Anna", 1500000, 21, -15, "ab"));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->rating_micro, 1500000);
  EXPECT_EQ(record->kon, 21);
  EXPECT_EQ(record->score, -15);
  EXPECT_EQ(record->password, "ab   ");
  // Characters above code 117 keep the field at 15 digits and read back.
  const std::string cyrillic = "\xEF\xE0\xF0\xEE\xEB";  // "пароль" cut to 5
  EXPECT_EQ(PasswordField(cyrillic).size(), 15u);
  EXPECT_EQ(DecodePasswordField(PasswordField(cyrillic)).value(), cyrillic);
  EXPECT_FALSE(DecodePasswordField("500500500500500").has_value());
  // A free line holds no record, so parsing it gives nothing.
  EXPECT_FALSE(ParseRecordLine(FreeRecordLine()).has_value());
}

TEST(PlayerFile, InitialFilesAreValidAndEnglish) {
  const PlayerLines lines = InitialPlayerLines();
  const std::string text = PlayerFileText(lines);
  PlayerFileCheck check = CheckPlayerText(text);
  ASSERT_EQ(check.state, PlayerFileState::Valid) << check.problem;
  EXPECT_FALSE(StartsInRussian(lines));
  EXPECT_EQ(DistributionMarker(lines), kDistributionMarker);
  EXPECT_EQ(lines[15].substr(0, 2), "\x97}");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[i], FreeRecordLine());
  for (int i = 6; i < 15; ++i)  // a real ladder to compete with
    EXPECT_GT(ParseTopTenLine(lines[i - 1])->score, ParseTopTenLine(lines[i])->score);
  EXPECT_EQ(PlayerFileText(check.lines), text);  // byte for byte
}

TEST(PlayerFile, DamagedFilesAreIncorrect) {
  const PlayerLines good = ThreePlayers();
  struct Case {
    const char* what;
    std::function<std::string(PlayerLines)> damage;
  };
  // Cases that stamp the sums again after an edit get past the sum check, so each isolates one
  // layout rule: line count, line length, marker, numeric fields, password digits, and bytes that
  // are no text or are control characters; unstamped edits are caught by the sums.
  const Case cases[] = {
      {"short", [](PlayerLines l) { l.pop_back(); return common::JoinLines(l); }},
      {"long", [](PlayerLines l) { l.push_back("x"); return common::JoinLines(l); }},
      {"empty", [](PlayerLines) { return std::string(); }},
      {"line too long", [](PlayerLines l) { l[3] += " "; StampCheckSums(l); return common::JoinLines(l); }},
      {"line too short", [](PlayerLines l) { l[7].pop_back(); StampCheckSums(l); return common::JoinLines(l); }},
      {"sum", [](PlayerLines l) { l[0][0] = 'B'; return common::JoinLines(l); }},
      {"sum digits", [](PlayerLines l) { l[16][27] = 'x'; return common::JoinLines(l); }},
      {"marker", [](PlayerLines l) { l[15][0] = '-'; StampCheckSums(l); return common::JoinLines(l); }},
      {"rating not a number",
       [](PlayerLines l) { l[1].replace(20, 10, "  1,5x0000"); StampCheckSums(l); return common::JoinLines(l); }},
      {"kon not a number",
       [](PlayerLines l) { l[0].replace(30, 7, "   4a0 "); StampCheckSums(l); return common::JoinLines(l); }},
      {"password not digits",
       [](PlayerLines l) { l[2].replace(44, 3, "9x9"); StampCheckSums(l); return common::JoinLines(l); }},
      {"series score not a number",
       [](PlayerLines l) { l[9].replace(20, 6, "  ten "); StampCheckSums(l); return common::JoinLines(l); }},
      {"byte that is no text",
       [](PlayerLines l) { l[1][5] = '\x98'; StampCheckSums(l); return common::JoinLines(l); }},
      {"control byte", [](PlayerLines l) { l[6][2] = '\t'; StampCheckSums(l); return common::JoinLines(l); }},
  };
  ASSERT_EQ(CheckPlayerText(PlayerFileText(good)).state, PlayerFileState::Valid);
  for (const Case& c : cases) {
    PlayerFileCheck check = CheckPlayerText(c.damage(good));
    EXPECT_EQ(check.state, PlayerFileState::Incorrect) << c.what;
    EXPECT_FALSE(check.problem.empty()) << c.what;
  }
  // LF line breaks and a last line without a break are still the same file.
  std::string lf = PlayerFileText(good);
  std::erase(lf, '\r');
  EXPECT_EQ(CheckPlayerText(lf).state, PlayerFileState::Valid);
  // Also drops the last line break.
  lf.pop_back();
  EXPECT_EQ(CheckPlayerText(lf).state, PlayerFileState::Valid);
}

TEST(PlayerFile, RemoveRecordMovesTheLinesBelowUp) {
  PlayerLines lines = ThreePlayers();
  // Slots count from 1: removing slot 1 moves Boris and Clara up and leaves a free line at the
  // bottom, and the result still checks as valid. Slot 6 lies past the five records and changes
  // nothing.
  RemoveRecordLines(lines, 1);
  EXPECT_EQ(lines[0].substr(0, 5), "Boris");
  EXPECT_EQ(lines[1].substr(0, 5), "Clara");
  EXPECT_EQ(lines[2], FreeRecordLine());
  EXPECT_EQ(lines[4], FreeRecordLine());
  EXPECT_EQ(CheckPlayerText(PlayerFileText(lines)).state, PlayerFileState::Valid);
  const PlayerLines before = lines;
  RemoveRecordLines(lines, 6);
  EXPECT_EQ(lines, before);
}

TEST(PlayerFile, InsertRecordPlacesTiesAbove) {
  PlayerLines lines = ThreePlayers();
  // Records stay in falling rating order, and a new record equal to one already present goes above
  // it.
  InsertRecordLines(lines, Record("Dora", 1000000, 3, 1), false);  // equal to Boris
  EXPECT_EQ(lines[1].substr(0, 4), "Dora");
  EXPECT_EQ(lines[2].substr(0, 5), "Boris");
  InsertRecordLines(lines, Record("Emil", -2000000, 3, 1), false);  // lowest: first free line
  EXPECT_EQ(lines[4].substr(0, 4), "Emil");
  // With all five lines taken, a rating below every one of them is not kept.
  InsertRecordLines(lines, Record("Fritz", -3000000, 3, 1), false);  // no line qualifies: not kept
  for (int i = 0; i < 5; ++i) EXPECT_NE(lines[i].substr(0, 5), "Fritz");
  // A new best pushes each line down, so the lowest, Emil, falls off the end.
  InsertRecordLines(lines, Record("Gina", 5000000, 3, 1), false);  // top; Emil drops out
  EXPECT_EQ(lines[0].substr(0, 4), "Gina");
  EXPECT_EQ(lines[4].substr(0, 5), "Clara");
}

TEST(PlayerFile, AnEndedSeriesEntersTheTopTen) {
  PlayerLines lines = InitialPlayerLines();
  const int third = ParseTopTenLine(lines[7])->score;
  // Ending a series puts the score into the top ten above an equal older entry, returns the place
  // counted from 1, and stores the record again with its score reset to 0 for the next series.
  SeriesResult result = InsertRecordLines(lines, Record("Hugo", 900000, 20, third), true);
  EXPECT_EQ(result.SeriesPlace, 3);  // a tie goes above the older entry
  EXPECT_EQ(result.SeriesScore, third);
  EXPECT_EQ(lines[7], TopTenLine("Hugo", third));
  EXPECT_EQ(ParseTopTenLine(lines[8])->score, third);
  EXPECT_EQ(lines[0], Record("Hugo", 900000, 20, 0));  // a new series starts
  EXPECT_EQ(CheckPlayerText(PlayerFileText(lines)).state, PlayerFileState::Valid);

  // A score below the whole top ten gives place 0 and keeps the player out of the ten lines.
  result = InsertRecordLines(lines, Record("Ivan", 0, 40, -500), true);
  EXPECT_EQ(result.SeriesPlace, 0);
  EXPECT_EQ(result.SeriesScore, -500);
  for (int i = 5; i < 15; ++i) EXPECT_NE(lines[i].substr(0, 4), "Ivan");
}

class PlayerFileDiskTest : public ::testing::Test {
 protected:
  // Each test gets its own empty folder; file_ does not exist until a test writes it.
  TempFolder folder_{"players"};
  fs::path file_ = folder_.path() / kLocalPlayerFileName;
  std::vector<std::string> messages_;
  // Collects reported messages so tests can tell a silent refusal from a reported failure.
  MessageCallback record_ = [this](const std::string& m) { messages_.push_back(m); };
};

TEST_F(PlayerFileDiskTest, StartUpOutcomes) {
  // The four states follow as the file is absent, filled with garbage, replaced by a valid file
  // and made read-only.
  EXPECT_EQ(CheckPlayerFile(file_).state, PlayerFileState::Missing);
  EXPECT_EQ(StartupMessage(PlayerFileState::Missing, file_), "Can`t find the file \"" + file_.string() + "\"!");
  ASSERT_TRUE(common::WriteFileAtomic(file_, "garbage\r\n"));
  EXPECT_EQ(CheckPlayerFile(file_).state, PlayerFileState::Incorrect);
  EXPECT_EQ(StartupMessage(PlayerFileState::Incorrect, file_), "The incorrect file \"" + file_.string() + "\"!");
  ASSERT_TRUE(common::WriteFileAtomic(file_, PlayerFileText(ThreePlayers())));
  EXPECT_EQ(CheckPlayerFile(file_).state, PlayerFileState::Valid);
  fs::permissions(file_, fs::perms::owner_read);
  EXPECT_EQ(CheckPlayerFile(file_).state, PlayerFileState::ReadOnly);
  EXPECT_NE(StartupMessage(PlayerFileState::ReadOnly, file_).find("has incorrect attributes!"), std::string::npos);
}

TEST_F(PlayerFileDiskTest, NamesThatAreNoTextStillLeaveAValidFile) {
  ASSERT_TRUE(common::WriteFileAtomic(file_, PlayerFileText(ThreePlayers())));
  PlayerFile file(file_, record_);
  // Names with a line break, a tab, a byte that is no text and a carriage return; after each
  // insert the file on disk must still check as valid.
  for (const char* name : {"New\nLine", "Tab\tName", "Bad\x98", "Cr\rLf"}) {
    ASSERT_TRUE(file.InsertRecord(RecordLine(name, 1000000, 1, 5, PasswordField("a")), false)) << name;
    EXPECT_EQ(CheckPlayerFile(file_).state, PlayerFileState::Valid) << name;
  }
}

TEST_F(PlayerFileDiskTest, AFileDamagedDuringTheRunIsKeptAndTheLossIsReported) {
  const std::string damaged = [] {
    std::string text = PlayerFileText(ThreePlayers());
    text[3] = 'X';  // the check sums no longer match
    return text;
  }();
  ASSERT_TRUE(common::WriteFileAtomic(file_, PlayerFileText(ThreePlayers())));
  // The file is valid when PlayerFile opens it and damaged only afterwards, so the change must
  // notice the damage, leave the damaged bytes in place and report it once.
  PlayerFile file(file_, record_);
  ASSERT_TRUE(common::WriteFileAtomic(file_, damaged));
  EXPECT_FALSE(file.RefileRecord(1, RecordLine("Anna", 1000000, 41, 9, PasswordField("pw")), false));
  EXPECT_EQ(common::ReadFileBytes(file_).value(), damaged);
  EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(PlayerFileDiskTest, ChangesRewriteTheFileAndRoundTrip) {
  const std::string text = PlayerFileText(ThreePlayers());
  ASSERT_TRUE(common::WriteFileAtomic(file_, text));
  PlayerFile file(file_, record_);
  EXPECT_EQ(PlayerFileText(file.Read().value()), text);
  ASSERT_TRUE(file.RemoveRecord(2));
  // Removing slot 2 drops Boris; reinserted at 1.1 he lands between Anna at 2.0 and Clara at −0.5,
  // and with no series ended the place is 0.
  auto series = file.InsertRecord(Record("Boris", 1100000, 8, 0), false);
  ASSERT_TRUE(series);
  EXPECT_EQ(series->SeriesPlace, 0);
  const PlayerLines lines = file.Read().value();
  EXPECT_EQ(lines[1].substr(0, 5), "Boris");
  EXPECT_EQ(lines[2].substr(0, 5), "Clara");
  EXPECT_EQ(common::ReadFileBytes(file_).value(), PlayerFileText(lines));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(PlayerFileDiskTest, AFailedRewriteLeavesTheFileAndSaysSo) {
  const std::string text = PlayerFileText(ThreePlayers());
  ASSERT_TRUE(common::WriteFileAtomic(file_, text));
  PlayerFile file(file_, record_);
  {
    // Every write fails while full_disk lives; the refile gives nothing back, the file keeps its
    // bytes and a single disk-writing message is reported.
    common::ScopedWriteFunction full_disk([](int, const char*, std::size_t) { return false; });
    EXPECT_FALSE(file.RefileRecord(1, Record("Anna", 2500000, 41, 9), false).has_value());
  }
  EXPECT_EQ(common::ReadFileBytes(file_).value(), text);
  EXPECT_EQ(messages_, std::vector<std::string>{"Error of disk writing!"});
}

TEST_F(PlayerFileDiskTest, IncorrectAndReadOnlyFilesAreNeverWritten) {
  PlayerLines lines = ThreePlayers();
  std::string damaged = PlayerFileText(lines);
  damaged[3] = 'X';  // sums no longer match
  ASSERT_TRUE(common::WriteFileAtomic(file_, damaged));
  PlayerFile incorrect(file_, record_);
  // The start state is fixed when PlayerFile opens; sums that fail make the file incorrect and its
  // changes are refused.
  EXPECT_EQ(incorrect.StartState(), PlayerFileState::Incorrect);
  EXPECT_FALSE(incorrect.RemoveRecord(1));
  EXPECT_EQ(common::ReadFileBytes(file_).value(), damaged);

  const std::string text = PlayerFileText(lines);
  ASSERT_TRUE(common::WriteFileAtomic(file_, text));
  fs::permissions(file_, fs::perms::owner_read);
  PlayerFile read_only(file_, record_);
  EXPECT_EQ(read_only.StartState(), PlayerFileState::ReadOnly);
  EXPECT_FALSE(read_only.InsertRecord(Record("Zed", 0, 1, 1), false).has_value());
  EXPECT_EQ(common::ReadFileBytes(file_).value(), text);
  EXPECT_TRUE(messages_.empty());  // silently left unwritten
}

TEST_F(PlayerFileDiskTest, FirstStartInstallsOnlyIntoANewFolder) {
  // A folder two levels down that does not exist yet.
  const fs::path home = folder_.path() / "MoxGames" / "Ruzaduvo";
  EXPECT_EQ(InstallIfFirstStart(home), InstallResult::Installed);
  for (const char* name : {kLocalPlayerFileName, kNetPlayerFileName})
    EXPECT_EQ(CheckPlayerFile(home / name).state, PlayerFileState::Valid) << name;
  fs::remove(home / kNetPlayerFileName);
  // The folder is already installed, so the removed net file is not created again.
  EXPECT_EQ(InstallIfFirstStart(home), InstallResult::AlreadyInstalled);
  EXPECT_EQ(CheckPlayerFile(home / kNetPlayerFileName).state, PlayerFileState::Missing);
}

}  // namespace
}  // namespace ruzaduvo::records
