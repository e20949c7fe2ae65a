// The voices of the voice pack as the program plays them: any bytes give
// either nothing to play or samples within full scale at a real rate, and
// those samples survive being written as a WAV file and read again.
#include <QByteArray>
#include <cmath>

#include "assets/sounds/wave.h"
#include "fuzz_check.h"

using namespace ruzaduvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const assets::Wave wave = assets::ReadWav(bytes);
  if (wave.samples.empty()) return 0;
  FUZZ_CHECK(wave.rate > 0);
  FUZZ_CHECK(wave.samples.size() <= size);
  for (const float sample : wave.samples) FUZZ_CHECK(sample >= -1.0f && sample <= 1.0f);

  const assets::Wave again = assets::ReadWav(assets::WavBytes(wave));
  FUZZ_CHECK(again.rate == wave.rate && again.samples.size() == wave.samples.size());
  for (std::size_t i = 0; i < wave.samples.size(); ++i)
    FUZZ_CHECK(std::fabs(again.samples[i] - wave.samples[i]) <= 2.0f / 32768.0f);
  return 0;
}
