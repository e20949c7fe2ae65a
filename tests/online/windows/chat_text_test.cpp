// The chat's texts, boxes and polling rules, without a server.
#include <gtest/gtest.h>

#include <regex>

#include "online/chat_boxes.h"
#include "online/chat_news.h"
#include "online/chat_text.h"

namespace ruzaduvo::online {
namespace {

TEST(ChatText, CleaningKeepsLettersDigitsAndTheSignsAndMarksEveryOtherCharacter) {
  struct Case {
    const char* typed;
    const char* sent;
  };
  for (const Case& c : {Case{"hi there?", "hi_there_"},
                        Case{"Привет, Ёжик! (ё)", "Привет,_Ёжик!_(ё)"},
                        Case{"a.b-c@d_e", "a.b-c@d_e"},
                        Case{"&=$#*%", "______"},           // the marks that would break the raw form
                        Case{"Україна", "Укра_на"},          // Cyrillic beyond А..я is not a Russian letter
                        Case{"x😀y", "x_y"},                 // one sign for a character of four bytes
                        Case{"日本", "__"},
                        Case{"a\xFF" "b", "a_b"},           // a stray byte counts as one character
                        Case{"\xD0", "_"},                  // a character cut short
                        Case{"", ""}})
    EXPECT_EQ(CleanChatText(c.typed), c.sent) << c.typed;
}

TEST(ChatText, CutsByCharactersAndShowsUnderscoresAsSpaces) {
  EXPECT_EQ(FirstCharacters("Жук_жук", 3), "Жук");
  EXPECT_EQ(FirstCharacters("ab", 80), "ab");
  EXPECT_EQ(ShownChatText("hi_there_"), "hi there ");
}

TEST(ChatText, TheStampIsTimeDateAndTheGameCleaned) {
  const auto when = std::chrono::system_clock::now();
  const std::regex english(R"(\d{1,2}:\d\d_\d\d\.\d\d\.\d{4}_Ruzaduvo)");
  EXPECT_TRUE(std::regex_match(ChatStamp(when, words::kEnglish), english)) << ChatStamp(when, words::kEnglish);
  const std::string russian = ChatStamp(when, words::kRussian);
  EXPECT_EQ(russian.substr(russian.rfind('_') + 1), "Криббедж");
  const std::string chinese = ChatStamp(when, words::kChinese);
  EXPECT_EQ(chinese.substr(chinese.rfind('.') + 5), "_____");  // "_" and the four characters of the name
  EXPECT_EQ(chinese.find(' '), std::string::npos);
}

TMoxRecord Row(int number, const std::string& nick, const std::string& r07 = "M") {
  TMoxRecord row;
  row.Score = number;
  row.Nick = nick;
  row.Country = "2-005";
  row.City = "New_York";
  row.R07 = r07;
  row.R08 = "5.7f";
  row.R09 = "9:05_01.02.2026_Cribbage";
  row.R10 = "hi_there_";
  return row;
}

TEST(ChatBoxes, RowsFillTheirBoxesOrTheMirroredOnes) {
  TMoxRecords rows;
  rows[0] = Row(12, "Ann", "W");
  rows[1] = Row(11, "#");  // an empty row leaves its box empty
  rows[2] = Row(10, "Bob");

  const ChatBoxes top = ChatBoxesOf(rows, 10, false);
  ASSERT_TRUE(top[0].filled);
  EXPECT_EQ(top[0].numberText, "12.");
  EXPECT_EQ(top[0].line1, "New York : 9:05 01.02.2026 Cribbage 5.7f : Ann");
  EXPECT_EQ(top[0].line2, "hi there ");
  EXPECT_EQ(top[0].countryCode, "2-005");
  EXPECT_FALSE(top[0].man);
  EXPECT_TRUE(top[0].isNew);
  EXPECT_FALSE(top[1].filled);
  EXPECT_TRUE(top[2].man);
  EXPECT_FALSE(top[2].isNew);  // not above the seen number
  for (int i = 3; i < kChatBoxCount; ++i) EXPECT_FALSE(top[i].filled) << i;

  const ChatBoxes bottom = ChatBoxesOf(rows, 10, true);
  EXPECT_EQ(bottom[9].number, 12);  // the newest at the bottom
  EXPECT_FALSE(bottom[8].filled);
  EXPECT_EQ(bottom[7].number, 10);
  EXPECT_FALSE(bottom[0].filled);
}

TEST(ChatPolling, TheTicksAskTheNewsAndTheChatByTheirRules) {
  struct Case {
    int tick;
    bool menu, newsPending, chatPending;
    bool news, chat;
  };
  const PollPeriods standard;
  for (const Case& c : {Case{1, true, false, false, false, false}, Case{3, true, false, false, true, false},
                        Case{6, false, false, false, false, false},  // the news only while the menu shows
                        Case{9, true, true, false, false, false},    // nor while news waits
                        Case{90, false, false, false, false, true},  // the chat on every screen
                        Case{90, true, false, false, true, true}, Case{180, true, false, true, true, false},
                        Case{0, true, false, false, false, false}}) {
    const PollsDue due = DuePolls(c.tick, standard, c.menu, c.newsPending, c.chatPending);
    EXPECT_EQ(due.news, c.news) << c.tick;
    EXPECT_EQ(due.chat, c.chat) << c.tick;
  }
  // Short periods for a demonstration.
  EXPECT_TRUE(DuePolls(2, {1, 2}, true, false, false).chat);
  EXPECT_TRUE(DuePolls(1, {1, 2}, true, false, false).news);
  EXPECT_FALSE(DuePolls(1, {1, 0}, true, false, false).chat);
}

}  // namespace
}  // namespace ruzaduvo::online
