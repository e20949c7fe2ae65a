// The player files as the program checks them at start-up and before each
// rewrite. A file judged valid is written back unchanged, and every change
// the program makes after a game (a record removed and filed again, a series
// ended) leaves a file that the next start still accepts, with no record lost.
// A file whose only fault is its check sums is also read with them mended.
#include <algorithm>

#include "common/text_lines.h"
#include "fuzz_check.h"
#include "records/player_file.h"

using namespace ruzaduvo;
using records::PlayerFileState;

namespace {

int RecordCount(const records::PlayerLines& lines) {
  int count = 0;
  for (int i = 0; i < records::kRecordCount; ++i) count += records::IsFreeRecordLine(lines[i]) ? 0 : 1;
  return count;
}

void CheckRewrite(const records::PlayerLines& lines) {
  const records::PlayerFileCheck again = records::CheckPlayerText(records::PlayerFileText(lines));
  FUZZ_CHECK(again.state == PlayerFileState::Valid);
  FUZZ_CHECK(again.lines.size() == static_cast<std::size_t>(records::kPlayerFileLines));
}

// A file someone edited and gave the right check sums: the sums are
// stamped as the program stamps them, so the checks behind them are reached.
std::string WithMatchingSums(std::string_view bytes) {
  records::PlayerLines lines = common::SplitLines(bytes);
  if (lines.size() != static_cast<std::size_t>(records::kPlayerFileLines)) return std::string(bytes);
  lines.back() = lines.back().substr(0, 10);
  return records::PlayerFileText(lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  records::PlayerFileCheck check = records::CheckPlayerText(bytes);
  if (check.state != PlayerFileState::Valid) check = records::CheckPlayerText(WithMatchingSums(bytes));
  if (check.state != PlayerFileState::Valid) {
    FUZZ_CHECK(check.state == PlayerFileState::Incorrect && !check.problem.empty());
    return 0;
  }
  const records::PlayerLines& lines = check.lines;
  FUZZ_CHECK(records::CheckPlayerText(records::PlayerFileText(lines)).lines == lines);
  (void)records::StartsInRussian(lines);
  (void)records::DistributionMarker(lines);
  for (int line = records::kTopTenFirstLine; line <= records::kTopTenLastLine; ++line)
    FUZZ_CHECK(records::ParseTopTenLine(lines[line - 1]).has_value());

  // Each stored player plays one more game and is filed again, once with the
  // series going on and once with it ended; a new player is filed too.
  for (int slot = 1; slot <= records::kRecordCount; ++slot) {
    const auto record = records::ParseRecordLine(lines[slot - 1]);
    if (!record) continue;
    FUZZ_CHECK(records::DecodePasswordField(records::PasswordField(record->password)) ==
               common::PadRight(record->password, 5));
    for (const bool series_ended : {false, true}) {
      records::PlayerLines changed = lines;
      const std::string line = records::RecordLine(record->name, record->rating_micro + 100000, record->kon + 1LL,
                                                   record->score + 7LL, record->password_field);
      records::RemoveRecordLines(changed, slot);
      const records::SeriesResult series = records::InsertRecordLines(changed, line, series_ended);
      FUZZ_CHECK(RecordCount(changed) == RecordCount(lines));
      FUZZ_CHECK(series.SeriesPlace >= 0 && series.SeriesPlace <= 10);
      CheckRewrite(changed);
    }
  }
  records::PlayerLines with_new = lines;
  const records::SeriesResult series = records::InsertRecordLines(
      with_new, records::RecordLine("New player", 0, 1, 20, records::PasswordField("")), true);
  FUZZ_CHECK(RecordCount(with_new) == std::min(RecordCount(lines) + 1, records::kRecordCount) ||
             RecordCount(with_new) == RecordCount(lines));
  FUZZ_CHECK(series.SeriesScore == 20);
  CheckRewrite(with_new);
  return 0;
}
