// The names a download may have and the check of the radio's station list
// (the resource packs' own check has tests of its own in tests/packs/).
#include <gtest/gtest.h>

#include "common/pack_file_check.h"

namespace ruzaduvo::common {
namespace {

TEST(PlainFileName, OnlyNamesThatStayInTheirFolder) {
  struct Case {
    std::string name;
    bool plain;
  } cases[] = {
      {"MoxCards06A.dll", true},
      {"_playlist.html", true},
      {"Kai~Morning_Song.mp3", true},
      {"\xD0\x94\xD0\xB8\xD0\xBD\xD0\xB0~Waltz.mp3", true},  // UTF-8 letters
      {"a.b.c", true},
      {std::string(255, 'a'), true},
      {std::string(256, 'a'), false},
      {"", false},
      {".", false},
      {"..", false},
      {".hidden", false},
      {"a..b", false},
      {"../x", false},
      {"x/y", false},
      {"/etc", false},
      {"x\\y", false},
      {"x\ny", false},
      {std::string("x\0y", 3), false},
      {"x\x7Fy", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PlainFileName(c.name), c.plain) << c.name;
}

TEST(CheckPackFile, AStationListIsTextOfLines) {
  EXPECT_TRUE(IsTextListFile("MoxRadio.rad"));
  EXPECT_TRUE(IsTextListFile("MoxRadio.RAD"));
  EXPECT_FALSE(IsTextListFile("MoxRadio02.dll"));
  struct Case {
    const char* what;
    std::string bytes;
    bool ok;
  } cases[] = {
      {"lines", "# comment\r\n01\tRadio One\thttp://a/b\r\n", true},
      {"no line break at the end", "01 Radio", true},
      {"Windows-1251 letters", "07 \xD0\xE0\xE4\xE8\xEE\r\n", true},
      {"empty", "", false},
      {"blank lines only", "\r\n  \r\n\t\n", false},
      {"a NUL byte", std::string("01 Radio\0\r\n", 11), false},
      {"another control byte", "01 \x1B[31mRadio\r\n", false},
      {"DEL", "01 Radio\x7F\r\n", false},
      {"too large", std::string(kMaxTextListSize + 1, 'a'), false},
  };
  for (const Case& c : cases) {
    const ResourceFileCheck check = CheckPackFile("MoxRadio.rad", c.bytes);
    EXPECT_EQ(check.ok, c.ok) << c.what << ": " << check.problem;
    if (!check.ok) {
      EXPECT_FALSE(check.problem.empty()) << c.what;
    }
  }
  // The same text is no resource pack.
  EXPECT_FALSE(CheckPackFile("MoxRadio02.dll", "01 Radio One\r\n").ok);
}

}  // namespace
}  // namespace ruzaduvo::common
