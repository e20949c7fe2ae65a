// The calendar command of the built ruzaduvo-cli.
#include <gtest/gtest.h>

#include "run_cli.h"

namespace ruzaduvo::cli::testing {
namespace {

TEST(CalendarCli, PrintsTheDayAsOneJsonLine) {
  struct Case {
    const char* args;
    const char* out;
  };
  const Case cases[] = {
      {"calendar --date 2025-04-20 --language 0",
       R"j({"date":"2025-04-20","language":0,"leaf":{"day":20,"month":"April","fontSize":8,"colour":"red",)j"
       R"j("zodiac":"R_01","hint":"Aries"},"year":{"picture":"R_VOSSNAK","hint":"Year Of The Snake"},"holidays":[)j"
       R"j({"picture":"R_PASHA00","hint":"Easter (The Orthodox holiday)"},)j"
       R"j({"picture":"R_PASHA00","hint":"Easter (Catholic feast)"}]})j"},
      {"calendar --language 1 --date 2024-09-12",
       R"j({"date":"2024-09-12","language":1,"leaf":{"day":12,"month":"Сентября","fontSize":8,"colour":"black",)j"
       R"j("zodiac":"R_06","hint":"Дева"},"year":{"picture":"R_VOSDRAG","hint":"Год Дракона"},"holidays":[)j"
       R"j({"picture":"R_ALLPROG","hint":"День программиста"}]})j"},
      {"calendar --date 2025-09-01",
       R"j({"date":"2025-09-01","language":0,"leaf":{"day":1,"month":"September","fontSize":7,"colour":"black",)j"
       R"j("zodiac":"R_06","hint":"Virgo"},"year":{"picture":"R_VOSSNAK","hint":"Year Of The Snake"},"holidays":[)j"
       R"j({"picture":"R_KNOWLED","hint":"Day of knowledge (Russian Festival)"}]})j"},
      {"calendar --date 2025-04-21 --language 5",
       R"j({"date":"2025-04-21","language":5,"leaf":{"day":21,"month":"四月","fontSize":8,"colour":"black",)j"
       R"j("zodiac":"R_02","hint":"金牛座"},"year":{"picture":"R_VOSSNAK","hint":"蛇年"},"holidays":[]})j"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 0) << c.args << "\n" << r.err;
    EXPECT_EQ(r.out, std::string(c.out) + "\n") << c.args;
  }
  // Without a date: today.
  const CliResult today = RunCli("calendar");
  EXPECT_EQ(today.exitCode, 0) << today.err;
  EXPECT_EQ(today.out.rfind(R"({"date":")", 0), 0u) << today.out;
}

TEST(CalendarCli, RefusesBadInputWithExitCodeTwo) {
  struct Case {
    const char* args;
    const char* message;
  };
  const Case cases[] = {
      {"calendar --date 2025-02-30", "--date must be"},
      {"calendar --date 2025-2-3", "--date must be"},
      {"calendar --date 2025/04/20", "--date must be"},
      {"calendar --date 1500-04-20", "--date must be"},
      {"calendar --date", "needs a value"},
      {"calendar --language 10", "--language must be"},
      {"calendar --language -1", "--language must be"},
      {"calendar --language en", "--language must be"},
      {"calendar --bogus 1", "unknown option --bogus"},
      {"calendar 2025-04-20", "unexpected argument"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find("usage: ruzaduvo-cli calendar"), std::string::npos) << c.args << "\n" << r.err;
  }
}

}  // namespace
}  // namespace ruzaduvo::cli::testing
