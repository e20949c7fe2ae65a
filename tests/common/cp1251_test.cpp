#include "common/cp1251.h"

#include <gtest/gtest.h>

namespace ruzaduvo::common {
namespace {

TEST(Cp1251, RoundTripsCyrillicAndTheMarkerCharacters) {
  const std::string bytes = "\xC8\xE3\xF0\xEE\xEA \x97} \xE8\xEB";  // "Игрок —} ил"
  Conversion utf8 = Cp1251ToUtf8(bytes);
  ASSERT_TRUE(utf8.ok);
  EXPECT_EQ(utf8.text, "Игрок —} ил");
  Conversion back = Utf8ToCp1251(utf8.text);
  ASSERT_TRUE(back.ok);
  EXPECT_EQ(back.text, bytes);
}

TEST(Cp1251, ReportsTheByteWithoutACharacter) {
  Conversion result = Cp1251ToUtf8(std::string("ab\x98z", 4));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.bad_offset, 2u);
  EXPECT_EQ(Cp1251ToUtf8Lossy(std::string("ab\x98z", 4)), "ab?z");
}

TEST(Cp1251, ReportsCharactersTheCodePageLacksAndBrokenUtf8) {
  Conversion chinese = Utf8ToCp1251("ok 中文");
  EXPECT_FALSE(chinese.ok);
  EXPECT_EQ(chinese.bad_offset, 3u);
  EXPECT_EQ(Utf8ToCp1251Lossy("ok 中文."), "ok ??.");
  EXPECT_FALSE(Utf8ToCp1251("bad \xC3").ok);
  EXPECT_EQ(Utf8ToCp1251Lossy("bad \xC3"), "bad ?");
}

// A text with a fault at every other character (a flood from the network)
// loses only the faults, whichever way it is converted.
TEST(Cp1251, LossyConversionKeepsEverythingButTheFaultsOfALongText) {
  struct Case {
    std::string input, expected;
    bool from_utf8;
  };
  std::string cp_input, cp_expected, utf8_input, utf8_expected;
  for (int i = 0; i < 50000; ++i) {
    cp_input += "\xC6\x98";        // "Ж" and the byte without a character
    cp_expected += "\xD0\x96?";
    utf8_input += "\xD0\x96\xFF";  // "Ж" and a byte that is no UTF-8
    utf8_expected += "\xC6?";
  }
  const Case cases[] = {{cp_input, cp_expected, false}, {utf8_input, utf8_expected, true}};
  for (const Case& c : cases) {
    const std::string out = c.from_utf8 ? Utf8ToCp1251Lossy(c.input) : Cp1251ToUtf8Lossy(c.input);
    EXPECT_EQ(out, c.expected) << (c.from_utf8 ? "from UTF-8" : "from Windows-1251");
  }
}

TEST(Cp1251, TextCheckRefusesControlsAndTheHole) {
  EXPECT_TRUE(IsCp1251Text("Mr.X \x97} \xFF"));
  EXPECT_FALSE(IsCp1251Text("tab\there"));
  EXPECT_FALSE(IsCp1251Text(std::string("nul\0", 4)));
  EXPECT_FALSE(IsCp1251Text("\x98"));
}

}  // namespace
}  // namespace ruzaduvo::common
