#include "common/text_lines.h"

#include <gtest/gtest.h>

namespace ruzaduvo::common {
namespace {

TEST(TextLines, SplitsCrLfAndLfAlikeAndJoinsWithCrLf) {
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(SplitLines("").empty());
  EXPECT_EQ(JoinLines({"a", ""}), "a\r\n\r\n");
  const std::string text = "x\r\ny y\r\n";
  EXPECT_EQ(JoinLines(SplitLines(text)), text);
}

TEST(TextLines, PadsCutsAndParses) {
  EXPECT_EQ(PadRight("abc", 5), "abc  ");
  EXPECT_EQ(PadRight("abcdef", 3), "abc");
  EXPECT_EQ(PadLeft("-15", 10), "       -15");
  EXPECT_EQ(PadLeft("12345", 3), "12345");
  EXPECT_EQ(Trim("  a b  "), "a b");
  struct Case { const char* text; std::optional<long long> value; };
  for (const Case& c : {Case{"  42", 42}, Case{"-7 ", -7}, Case{"+3", 3}, Case{"", std::nullopt},
                        Case{"4x", std::nullopt}, Case{"1 2", std::nullopt}, Case{"+-1", std::nullopt},
                        Case{"99999999999999999999", std::nullopt}})
    EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace ruzaduvo::common
