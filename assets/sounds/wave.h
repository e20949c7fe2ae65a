// 16-bit mono PCM samples and their WAV file form.
#pragma once

#include <QByteArray>
#include <vector>

namespace ruzaduvo::assets {

struct Wave {
  int rate = 22050;
  std::vector<float> samples;  // -1 .. 1
};

QByteArray WavBytes(const Wave& wave);
// Reads 8- or 16-bit PCM WAV (mono or stereo, mixed to mono). Empty on error.
Wave ReadWav(const QByteArray& bytes);
// Finishing touches: peak to the given level, short fades so that the first
// and last samples are silent.
void Finish(Wave& wave, float peak, double fadeInMs, double fadeOutMs);
// Cuts leading and trailing near-silence, keeping a little margin.
void TrimSilence(Wave& wave, float threshold, double marginMs);
Wave Resample(const Wave& wave, int rate);

}  // namespace ruzaduvo::assets
