// A program's --help and its manual page name the same options: the option
// heads of the help (lines indented by two spaces) against the tagged
// paragraphs of the page's OPTIONS and COMMANDS sections. For a program of
// commands each command's options are compared on their own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// Options by command; "" holds the program's own options.
using OptionTable = std::map<std::string, std::set<std::string>>;

void AddEntry(const std::string& head, OptionTable& table) {
  std::istringstream words(head);
  std::string first;
  words >> first;
  if (first.empty()) return;
  auto& options = table[first[0] == '-' ? "" : first];
  // "--name" or "-x", not the dashes inside a word such as YYYY-MM-DD.
  static const std::regex option(R"((^|[^A-Za-z0-9-])(--?[A-Za-z0-9][A-Za-z0-9-]*))");
  for (std::sregex_iterator it(head.begin(), head.end(), option), end; it != end; ++it) options.insert((*it)[2]);
}

// An entry starts two spaces in; its head ends where two spaces part it from
// its description.
OptionTable HelpOptions(const std::string& help) {
  OptionTable table;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 3 || line.compare(0, 2, "  ") != 0 || line[2] == ' ') continue;
    const auto gap = line.find("  ", 2);
    AddEntry(line.substr(2, gap == std::string::npos ? std::string::npos : gap - 2), table);
  }
  return table;
}

// The text of a roff line: no request name, quotes or font changes.
std::string PlainRoff(std::string line) {
  if (!line.empty() && line[0] == '.') {
    const auto space = line.find(' ');
    line = space == std::string::npos ? "" : line.substr(space + 1);
  }
  static const std::regex escapes(R"(\\f[BIRP]|\\c|\\&|\\%|")");
  line = std::regex_replace(line, escapes, " ");
  return std::regex_replace(line, std::regex(R"(\\-)"), "-");
}

OptionTable PageOptions(const std::string& page) {
  OptionTable table;
  std::istringstream lines(page);
  bool listing = false, head = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".SH", 0) == 0) {
      listing = line.find("OPTIONS") != std::string::npos || line.find("COMMANDS") != std::string::npos;
    } else if (head) {
      AddEntry(PlainRoff(line), table);
    }
    head = listing && line == ".TP";
  }
  return table;
}

std::string Describe(const OptionTable& table) {
  std::string text;
  for (const auto& [command, options] : table) {
    text += command.empty() ? "(program)" : command;
    text += ":";
    for (const auto& option : options) text += " " + option;
    text += "\n";
  }
  return text;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string HelpOf(const std::string& program, int* status) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  FILE* pipe = popen(("'" + program + "' --help").c_str(), "r");
  if (!pipe) return {};
  std::string out;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  *status = pclose(pipe);
  return out;
}

TEST(ManualPage, NamesTheOptionsOfHelp) {
  int status = -1;
  const OptionTable help = HelpOptions(HelpOf(RUZADUVO_PROGRAM, &status));
  ASSERT_EQ(status, 0) << RUZADUVO_PROGRAM << " --help failed";
  const std::string page = ReadFile(RUZADUVO_PAGE);
  ASSERT_FALSE(page.empty()) << "cannot read " << RUZADUVO_PAGE;
  ASSERT_FALSE(help.empty()) << "no options found in the help";
  EXPECT_EQ(Describe(help), Describe(PageOptions(page))) << "the help (left) and " << RUZADUVO_PAGE << " (right)";
}

// The comparison itself: an option missing on either side, or put under
// another command, is a difference.
TEST(ManualPage, ComparisonSeesEveryDifference) {
  const std::string help =
      "usage: tool COMMAND\n"
      "  count --variant V [--crib] --starter CARD   the show\n"
      "  calendar [--date YYYY-MM-DD]\n";
  const struct {
    const char* page;
    bool same;
  } cases[] = {
      {".SH COMMANDS\n.TP\n\\fBcount \\-\\-variant\\fR \\fIV\\fR [\\fB\\-\\-crib\\fR] \\fB\\-\\-starter\\fR \\fICARD\\fR\n"
       "Text naming --other.\n.TP\n.BR calendar \" [\\-\\-date\" \" YYYY\\-MM\\-DD]\"\n",
       true},
      {".SH COMMANDS\n.TP\ncount \\-\\-variant V \\-\\-starter CARD\n.TP\ncalendar [\\-\\-date D]\n", false},
      {".SH COMMANDS\n.TP\ncount \\-\\-variant V \\-\\-crib \\-\\-starter C \\-\\-seed S\n.TP\ncalendar \\-\\-date D\n",
       false},
      {".SH COMMANDS\n.TP\ncount \\-\\-variant V \\-\\-starter C\n.TP\ncalendar \\-\\-date D \\-\\-crib\n", false},
      {".SH COMMANDS\n.TP\ncount \\-\\-variant V \\-\\-crib \\-\\-starter C\n.SH FILES\n.TP\ncalendar \\-\\-date\n",
       false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Describe(HelpOptions(help)) == Describe(PageOptions(c.page)), c.same) << c.page;
}

}  // namespace
