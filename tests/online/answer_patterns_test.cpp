// The answer marks, the number texts, the name checks, the body forms and
// the service directory, as tables of cases.
#include "online/answer_patterns.h"

#include <gtest/gtest.h>

#include <clocale>

#include "online/form_body.h"
#include "online/name_checks.h"
#include "online/number_text.h"
#include "online/service_addresses.h"
#include "online/tour_frame.h"

namespace ruzaduvo::online {
namespace {

using Strings = std::vector<std::string>;

// Fields reads from the first '$' up to the given terminator and splits on single spaces, so "$5
// 7$" gives "5", "", "7", a lone "$" gives one empty field, and text with no '$' gives no fields
// at all.
TEST(AnswerPatterns, Fields) {
  struct Case {
    std::string answer;
    char terminator;
    Strings fields;
  } cases[] = {
      {"$5  7$", '$', {"5", "", "7"}},       // two spaces make an empty field
      {"junk$a b c", '$', {"a", "b", "c"}},  // no terminator: to the end
      {"$a b$c d$", '$', {"a", "b"}},       {"$1 2 3*rest", '*', {"1", "2", "3"}},
      {"no marks at all", '$', {}},         {"$", '$', {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(Fields(c.answer, c.terminator), c.fields) << c.answer;
  // The split is on '~' between the first '$' and the next one, so spaces stay inside a field ("a
  // b") and two tildes give an empty field.
  EXPECT_EQ(TildeFields("$Ann~~a b~x$tail"), (Strings{"Ann", "", "a b", "x"}));
}

TEST(AnswerPatterns, RecordRowsStopAtTenAndAtStars) {
  // Each row runs from a '$' to the next '*' or the end, and its fields are split on spaces.
  EXPECT_EQ(RecordRows("$1 a*$2 b*$3 c"), (std::vector<Strings>{{"1", "a"}, {"2", "b"}, {"3", "c"}}));
  std::string many;
  // Twelve rows "$0*" to "$11*" go in, and only the first ten come back.
  for (int i = 0; i < 12; ++i) many += "$" + std::to_string(i) + "*";
  EXPECT_EQ(RecordRows(many).size(), 10u);
  EXPECT_TRUE(RecordRows("nothing").empty());
}

// In these cases FirstNumber reads the field after the first '$', with its spaces allowed (" 7 ").
// LastNumber reads what follows the last '$' and takes only its leading digits ("45abc" gives 45).
// An empty tail gives no number, and so does a value too large for long long.
TEST(AnswerPatterns, Numbers) {
  struct Case {
    std::string answer;
    std::optional<long long> last, first;
  } cases[] = {
      {"$12", 12, 12},
      {"$", std::nullopt, std::nullopt},
      {"12", std::nullopt, std::nullopt},
      {"x$3$45abc", 45, 3},
      {"$ 7 $", std::nullopt, 7},
      {"$-4$", std::nullopt, -4},
      {"$99999999999999999999999", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastNumber(c.answer), c.last) << c.answer;
    EXPECT_EQ(FirstNumber(c.answer), c.first) << c.answer;
  }
}

// A number too large for an int is no number: a place or a balance must not
// wrap round to another value (or to the -1 that means a failed request).
TEST(AnswerPatterns, NumbersKeptAsIntMustFit) {
  struct Case {
    std::string answer;
    std::optional<int> last, first;
  } cases[] = {
      {"$2147483647", 2147483647, 2147483647},
      {"$2147483648", std::nullopt, std::nullopt},
      {"$4294967295", std::nullopt, std::nullopt},
      {"$-2147483648$", std::nullopt, -2147483647 - 1},
      {"$-2147483649$", std::nullopt, std::nullopt},
  };
  // The -2147483647 - 1 form is needed because 2147483648 is not an int literal before negation.
  // One past either end of int gives none rather than a wrapped value.
  for (const auto& c : cases) {
    EXPECT_EQ(AsInt(LastNumber(c.answer)), c.last) << c.answer;
    EXPECT_EQ(AsInt(FirstNumber(c.answer)), c.first) << c.answer;
  }
}

// The five characters after the first mark must all read as a number, so "12<br" gives 0. A page
// that ends sooner is read as far as it goes, so "MoxNews12" gives 12.
TEST(AnswerPatterns, NewsNumberIsTheFiveCharactersAfterTheFirstMark) {
  struct Case {
    std::string page;
    int number;
  } cases[] = {
      {"<p>MoxNews00012</p>", 12},
      {"MoxNews00007 and later MoxNews00099", 7},  // the first mark counts
      {"MoxNews123456", 12345},                     // five characters, no more
      {"MoxNews12<br>", 0},                         // not a number
      {"MoxNews12", 12},                            // the page may end early
      {"MoxNews", 0},
      {"no mark here 00012", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(NewsNumber(c.page), c.number) << c.page;
}

TEST(AnswerPatterns, WordsRefusalsAndStatWord) {
  // A "no" counts as a refusal only as a word outside the '$' data, so "Reno" between marks does
  // not count. HasWord likewise wants the whole word.
  EXPECT_TRUE(IsRefusal("no"));
  EXPECT_TRUE(IsRefusal("answer: no $"));
  EXPECT_FALSE(IsRefusal("$Reno USA$"));  // "no" in the data is not a refusal
  EXPECT_FALSE(IsRefusal(""));
  EXPECT_TRUE(HasWord("this is ok", "ok"));
  EXPECT_FALSE(HasWord("o k", "ok"));
  // Going by these cases, "ok#" counts only after a '$' with at least one character in between.
  // Right after '$' ("$ok#") it fails, and so does a text with no '$' at all.
  EXPECT_TRUE(StatWordOk("$ ok#"));
  EXPECT_TRUE(StatWordOk("$1$xok#junk"));
  EXPECT_FALSE(StatWordOk("$ok#"));
  EXPECT_FALSE(StatWordOk(" ok#"));
  EXPECT_FALSE(StatWordOk("$ no#"));
}

TEST(NumberText, RealsUseAPointInEveryLocale) {
  // In a German locale the C library would format and parse with a decimal comma. FormatReal must
  // still write '.', and tiny values must round to "0" with no minus sign.
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing; the point must hold either way
  EXPECT_EQ(FormatReal(12.5), "12.5");
  EXPECT_EQ(FormatReal(0.000004), "0");
  EXPECT_EQ(FormatReal(-0.000004), "0");
  EXPECT_EQ(FormatReal(-3.25), "-3.25");
  EXPECT_EQ(FormatReal(0.00001), "0.00001");
  struct Case {
    std::string text;
    double value;
  } cases[] = {{"12.5", 12.5}, {"12,5", 12.5}, {"", 0}, {"-0.25", -0.25}, {"abc", 0}, {" 3 ", 3}, {"1e5", 1.5}};
  // ReadReal takes either a comma or a point, trims spaces, and gives 0 for empty or non-numeric
  // text.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReadReal(c.text), c.value) << c.text;
  // The locale goes back to "C" so that later tests are not run under de_DE.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(ReadInt("42"), 42);
  // The second argument is what ReadInt returns when the text is not wholly a number.
  EXPECT_EQ(ReadInt("4x", -1), -1);
}

// CheckName is the profile rule and CheckAccountField the registration rule. They differ for a
// Cyrillic nick, which the profile takes and the account refuses. For nicks, one character is
// refused, twelve are accepted and thirteen are refused.
TEST(NameChecks, ProfileAndAccountRules) {
  struct Case {
    std::string text;
    NameKind kind;
    NameCheck profile, account;
  } cases[] = {
      {"Борис", kKindNick, kNameCyrillic, kNameRefused},  // Cyrillic nick: passport yes, account no
      {"Bob_1", kKindNick, kNameLatin, kNameLatin},
      {"B", kKindNick, kNameRefused, kNameRefused},
      {"", kKindNick, kNameRefused, kNameRefused},
      {"twelve_chars", kKindNick, kNameLatin, kNameLatin},
      {"thirteen_char", kKindNick, kNameRefused, kNameRefused},
      {"Los Angeles", kKindCity, kNameRefused, kNameRefused},  // no space
      {"Москва", kKindCity, kNameCyrillic, kNameCyrillic},
      {"a/b", kKindCity, kNameRefused, kNameRefused},
      {"Ёжик", kKindCity, kNameCyrillic, kNameCyrillic},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckName(c.text, c.kind), c.profile) << c.text;
    EXPECT_EQ(CheckAccountField(c.text, c.kind), c.account) << c.text;
  }
  // A password needs more than three characters and may hold punctuation. An e-mail needs text on
  // both sides of the '@'.
  EXPECT_EQ(CheckAccountField("abc", kKindPassword), kNameRefused);
  EXPECT_EQ(CheckAccountField("abcd", kKindPassword), kNameLatin);
  EXPECT_EQ(CheckAccountField("a(b)c,d.e!12", kKindPassword), kNameLatin);
  EXPECT_EQ(CheckAccountField("@example.org", kKindEMail), kNameRefused);
  EXPECT_EQ(CheckAccountField("ann@", kKindEMail), kNameRefused);
  EXPECT_EQ(CheckAccountField("ann@example.org", kKindEMail), kNameLatin);
  EXPECT_EQ(CheckName("x", kKindCharacter), kNameLatin);
  EXPECT_EQ(CheckName(" ", kKindCharacter), kNameRefused);
}

TEST(FormBody, RawIsWindows1251AsAssembledEncodedIsPercentUtf8) {
  const Form form{{"nick", "Борис"}, {"pw", "a b&c"}};
  // The raw body joins pairs with '=' and '&' unescaped, so "a b&c" stays as it is and the nick
  // becomes Windows-1251 bytes.
  EXPECT_EQ(RawBody(form), "nick=\xC1\xEE\xF0\xE8\xF1&pw=a b&c");
  // The encoded body percent-encodes the UTF-8 bytes of the nick, along with the space and the '&'
  // inside the value.
  EXPECT_EQ(EncodedBody(form), "nick=%D0%91%D0%BE%D1%80%D0%B8%D1%81&pw=a%20b%26c");
}

TEST(ServiceDirectory, KeysAndTheirValues) {
  const std::string text = "intro CTGamesPause#StatPath=abc#AccPath:xyz# NewsCribbage5.3=Y#One#Two#Three#";
  // A value runs from one separator character after the key to the next '#'.
  EXPECT_EQ(DirectoryValue(text, "StatPath"), "abc");
  EXPECT_EQ(DirectoryValue(text, "AccPath"), "xyz");  // any one separator character
  EXPECT_EQ(DirectoryValue(text, "Missing"), std::nullopt);
  const DirectoryReading r = ReadDirectoryText(text);
  EXPECT_TRUE(r.chatClosed);
  EXPECT_FALSE(r.recordsClosed);
  EXPECT_EQ(r.newsFlag, "Y");
  // After the flag, the '#'-separated pieces are joined without their '#'.
  EXPECT_EQ(r.newsText, "OneTwoThree");
  // A value that does not decipher to an address leaves the address alone.
  ServiceAddresses a = BuiltInAddresses();
  const std::string before = a.statistics;
  ApplyDirectory(r, a);
  EXPECT_EQ(a.statistics, before);
  EXPECT_EQ(ReadDirectoryText("WTGamesPause#WTGamesPatt=x#").recordsCipher, std::nullopt);
}

TEST(ServiceAddresses, BuiltInAddressesPointAtTheLocalServer) {
  const ServiceAddresses a = BuiltInAddresses();
  EXPECT_EQ(a.account, "http://127.0.0.1:8451/account/");
  EXPECT_EQ(a.records, "http://127.0.0.1:8451/records/");
  EXPECT_EQ(a.statistics, "http://127.0.0.1:8451/stat/");
  EXPECT_EQ(a.tournament, "http://127.0.0.1:8451/tour/");
  EXPECT_EQ(a.photos, "http://127.0.0.1:8451/photos/");
  EXPECT_EQ(a.ownAddress, "http://127.0.0.1:8451/get_ip.php");
  // AddressesAt builds every address from the base it is given, here adding the news page path.
  EXPECT_EQ(AddressesAt("http://127.0.0.1:9000").news, "http://127.0.0.1:9000/news.html");
}

TEST(TourFrame, PaddingAndSeat) {
  // MakeFrame pads the text with '#' to 19 characters and appends the seat digit: "shi" plus
  // sixteen '#' plus "2" makes 20. Text that is too long is cut so the frame stays at 20.
  EXPECT_EQ(MakeFrame("shi", 2), "shi################2");
  EXPECT_EQ(MakeFrame("o   12  -12", 1), "o   12  -12########1");
  EXPECT_EQ(MakeFrame("hcri3", 2), "hcri3##############2");
  EXPECT_EQ(MakeFrame(std::string(30, 's'), 1).size(), 20u);
  EXPECT_EQ(FrameText("hhd3\xEB###############1"), "hhd3\xEB");
  EXPECT_EQ(FrameSeat("hbegin#############1"), 1);
  // FrameSeat gives 1 or 2, and 0 for any other digit or for a frame too short to hold one.
  EXPECT_EQ(FrameSeat("hbegin#############3"), 0);
  EXPECT_EQ(FrameSeat("short"), 0);
}

}  // namespace
}  // namespace ruzaduvo::online
