// A history file as the history window and the next save read it. A valid
// file lists its rows, and saving one more game keeps every stored line and
// adds the new one (or, when the file is full, starts the next file and
// leaves this one as it was). A file whose only fault is its totals is also
// read with them mended.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <span>

#include "common/file_io.h"
#include "common/text_lines.h"
#include "fuzz_check.h"
#include "records/history.h"

using namespace ruzaduvo;
namespace fs = std::filesystem;

namespace {

// A program folder of this process, on a memory disk when there is one. It
// lives only while an input is checked: a run ended by the fuzzer's clock
// leaves nothing behind.
fs::path ProgramFolder() {
  const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  return base / ("ruzaduvo-history-fuzz-" + std::to_string(getpid()));
}

// The lines up to the first end line with the totals the program would
// write after them: an edited file with the right sums.
std::string WithMatchingTotals(std::string_view bytes) {
  std::vector<std::string> lines = common::SplitLines(bytes);
  std::string text;
  long a = 0, b = 0, c = 0;
  for (const std::string& line : lines) {
    const records::LineCheck check = records::ComputeLineCheck(line);
    a += check.a;
    b += check.b;
    c += check.c;
    text += line + "\r\n";
    if (line.starts_with("$\x97}")) {
      char totals[40];
      std::snprintf(totals, sizeof totals, "%010ld%010ld%010ld\r\n", a, b, c);
      return text + totals;
    }
  }
  return std::string(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes = fuzz::AsText(data, size);
  auto lines = records::ValidHistoryLines(bytes);
  const std::string mended = WithMatchingTotals(bytes);
  if (!lines) {
    bytes = mended;
    lines = records::ValidHistoryLines(bytes);
  }
  if (!lines) return 0;
  FUZZ_CHECK(!lines->empty());
  const std::size_t games = lines->size() - 1;  // the last is the end line
  for (std::size_t i = 0; i < games; ++i) {
    const records::HistoryRow row = records::RowOfLine((*lines)[i]);
    FUZZ_CHECK(row.time.size() == 5 && row.player.size() == 51 && !row.kind.empty());
  }

  const fs::path folder = ProgramFolder();
  fs::remove_all(folder);
  fs::create_directories(records::HistoryFolder(folder));
  FUZZ_CHECK(common::WriteFileAtomic(records::HistoryFilePath(folder, 1), bytes));
  const records::HistoryFileInfo before = records::CheckFile(folder, 1);
  FUZZ_CHECK(before.valid && before.games == static_cast<int>(games));

  const records::HisStr game{"Demo", 3, 12, 1.25, records::kKindLan};
  FUZZ_CHECK(records::SaveGames(folder, std::span(&game, 1)));
  const records::HistoryFileInfo first = records::CheckFile(folder, 1);
  FUZZ_CHECK(first.valid);
  if (before.games < records::kGamesPerHistoryFile) {
    FUZZ_CHECK(first.games == before.games + 1);
    FUZZ_CHECK(std::equal(before.game_lines.begin(), before.game_lines.end(), first.game_lines.begin()));
    FUZZ_CHECK(records::RowOfLine(first.game_lines.back()).kind == "Net");
  } else {
    FUZZ_CHECK(first.game_lines == before.game_lines);
    const records::HistoryFileInfo next = records::CheckFile(folder, 2);
    FUZZ_CHECK(next.valid && next.games == 1);
  }
  fs::remove_all(folder);
  return 0;
}
