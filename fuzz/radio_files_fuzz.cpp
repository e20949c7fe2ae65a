// The radio's station list as a server or a disk may hold it, and its state
// file "MoxRadio.ini": every station read has its country code, a key of
// seven characters and a stream address; a state read back keeps its volume
// within 0..100.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "extras/radio/radio_state.h"
#include "extras/radio/station_list.h"
#include "fuzz_check.h"

using namespace ruzaduvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const radio::RadioStation& s : radio::ParseStationList(text)) {
    FUZZ_CHECK(s.code.size() == 3 && s.key.size() == radio::kStationKeyLength);
    FUZZ_CHECK(!s.name.empty() && !s.url.empty() && !s.logo.empty());
    FUZZ_CHECK(radio::FindStation(radio::ParseStationList(text), s.key) != nullptr);
  }

  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("ruzaduvo_radio_fuzz_" + std::to_string(::getpid()) + ".ini");
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
  radio::TRadio state = radio::DefaultRadio();
  if (radio::ReadRadioState(file, state)) FUZZ_CHECK(state.Volume >= 0 && state.Volume <= 100);
  return 0;
}
