// The settings file as the program reads it at start-up: any bytes give
// settings, and the settings written back read as the same settings (the
// program rewrites the file at start-up and at exit).
#include "common/cp1251.h"
#include "common/text_lines.h"
#include "fuzz_check.h"
#include "settings/settings_file.h"

using namespace ruzaduvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const settings::Settings read = settings::ParseSettings(fuzz::AsText(data, size));
  const std::vector<std::string> lines = settings::SettingsLines(read);
  FUZZ_CHECK(lines.size() == static_cast<std::size_t>(settings::kSettingsLineCount));
  for (const std::string& line : lines) FUZZ_CHECK(!line.empty() && common::IsCp1251Text(line));

  const settings::Settings again = settings::ParseSettings(common::JoinLines(lines));
  FUZZ_CHECK(settings::SettingsLines(again) == lines);
  // What the address lines keep is what the program connects to.
  FUZZ_CHECK(again.RecordsService.address == read.RecordsService.address);
  FUZZ_CHECK(again.StatisticsService.address == read.StatisticsService.address);
  return 0;
}
