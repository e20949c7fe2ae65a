// The saved account and the news and chat seen-state files: what a file
// written by hand or by another game reads as, what the program writes, and
// that a write that fails leaves the old file.
#include <gtest/gtest.h>

#include "../records/temp_folder.h"
#include "common/file_io.h"
#include "online/seen_state_files.h"
#include "online/user_file.h"

namespace ruzaduvo::online {
namespace {

using records::TempFolder;

TEST(UserFile, ReadsTheMarkNickAndCipherText) {
  struct Case {
    std::string bytes;
    std::optional<SavedUser> user;
  } cases[] = {
      {"Mox User File\r\nAnn\r\nQUJD\r\n", SavedUser{"Ann", "QUJD"}},
      {"Mox User File\nAnn\nQUJD", SavedUser{"Ann", "QUJD"}},          // LF alone, no last break
      {"Mox User File\r\n\xC8\xE2\xE0\xED\r\nx\r\n", SavedUser{"Иван", "x"}},  // Windows-1251 nick
      {"Mox User File\r\nAnn\r\n", SavedUser{"Ann", ""}},                // no password line
      {"Mox User File\r\nA\tn\rn\r\nx\r\n", SavedUser{"A n n", "x"}},   // control characters
      {"Mox User File \r\nAnn\r\nx\r\n", std::nullopt},                  // the mark must be exact
      {"mox user file\r\nAnn\r\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseUserFile(c.bytes), c.user) << c.bytes;
    if (c.user) {
      EXPECT_EQ(ParseUserFile(UserFileText(*c.user)), c.user) << c.bytes;
    }
  }
  EXPECT_EQ(UserFileText({"Иван", "QUJD"}), "Mox User File\r\n\xC8\xE2\xE0\xED\r\nQUJD\r\n");
}

TEST(UserFile, PasswordCipherAndTheStartUpLoginForm) {
  EXPECT_EQ(EncipherPassword("secret1"), EncipherPassword("secret1"));
  EXPECT_NE(EncipherPassword("secret1"), EncipherPassword("secret2"));
  EXPECT_EQ(LoginPassword(EncipherPassword("secret1")), "secret1");
  // Characters that would break the service's answer marks are sent as "-".
  EXPECT_EQ(LoginPassword(EncipherPassword("a b#c$d")), "a-b-c-d");
  EXPECT_EQ(LoginPassword(EncipherPassword("пароль")), "пароль");
  EXPECT_EQ(LoginPassword("not base-64!"), std::nullopt);
  EXPECT_EQ(LoginPassword(""), "");
}

TEST(UserFile, WrittenAndReadInTheSharedFolder) {
  TempFolder folder("user_file");
  EXPECT_EQ(ReadUserFile(folder.path()), std::nullopt);
  const SavedUser user{"Ann", EncipherPassword("pw12")};
  ASSERT_TRUE(WriteUserFile(folder.path(), user));
  EXPECT_EQ(ReadUserFile(folder.path()), user);

  common::ScopedWriteFunction full_disk([](int, const char*, std::size_t) { return false; });
  std::string error;
  EXPECT_FALSE(WriteUserFile(folder.path(), {"Bob", "x"}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadUserFile(folder.path()), user);
}

TEST(SeenState, NumbersAndOptionsAsOtherGamesMayLeaveThem) {
  struct Case {
    std::string bytes;
    int news;
    ChatSeenState chat;
  } cases[] = {
      {"17\r\n1\r\n1\r\n", 17, {17, true, true}},
      {"17\n0\n1", 17, {17, false, true}},
      {" 5 \r\n1 \r\n", 5, {5, true, false}},
      {"", 0, {0, false, false}},
      {"seven\r\n1\r\n0\r\n", 0, {0, true, false}},      // not a number: nothing seen
      {"99999999999\r\n", 0, {0, false, false}},         // too large for the counters
      {"-3\r\n2\r\nyes\r\n", -3, {-3, false, false}},   // only "1" turns an option on
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseNewsSeen(c.bytes), c.news) << c.bytes;
    EXPECT_EQ(ParseChatSeen(c.bytes), c.chat) << c.bytes;
    EXPECT_EQ(ParseChatSeen(ChatSeenText(c.chat)), c.chat) << c.bytes;
  }
  EXPECT_EQ(NewsSeenText(12), "12\r\n");
  EXPECT_EQ(ChatSeenText({40, true, false}), "40\r\n1\r\n0\r\n");
}

TEST(SeenState, AMissingChatFileIsCreatedAndAFailedWriteKeepsTheOld) {
  TempFolder folder("seen_state");
  EXPECT_EQ(ReadNewsSeen(folder.path()), 0);
  EXPECT_EQ(ReadChatSeen(folder.path()), (ChatSeenState{1, false, false}));
  EXPECT_EQ(common::ReadFileBytes(folder.path() / kChatSeenFileName), "1\r\n0\r\n0\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / kNewsSeenFileName));

  ASSERT_TRUE(WriteNewsSeen(folder.path(), 8));
  ASSERT_TRUE(WriteChatSeen(folder.path(), {23, true, true}));
  EXPECT_EQ(ReadNewsSeen(folder.path()), 8);
  EXPECT_EQ(ReadChatSeen(folder.path()), (ChatSeenState{23, true, true}));

  common::ScopedWriteFunction full_disk([](int, const char*, std::size_t) { return false; });
  EXPECT_FALSE(WriteNewsSeen(folder.path(), 9));
  EXPECT_FALSE(WriteChatSeen(folder.path(), {24, false, false}));
  EXPECT_EQ(ReadNewsSeen(folder.path()), 8);
  EXPECT_EQ(ReadChatSeen(folder.path()), (ChatSeenState{23, true, true}));
}

}  // namespace
}  // namespace ruzaduvo::online
