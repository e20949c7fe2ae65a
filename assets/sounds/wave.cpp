#include "wave.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ruzaduvo::assets {

QByteArray WavBytes(const Wave& wave) {
  const quint32 dataBytes = quint32(wave.samples.size() * 2);
  QByteArray out(44 + int(dataBytes), '\0');
  char* p = out.data();
  auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, p + at); };
  auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, p + at); };
  std::memcpy(p, "RIFF", 4);
  put32(4, 36 + dataBytes);
  std::memcpy(p + 8, "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, quint32(wave.rate));
  put32(28, quint32(wave.rate) * 2u);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(p + 36, "data", 4);
  put32(40, dataBytes);
  for (size_t i = 0; i < wave.samples.size(); ++i) {
    float v = std::clamp(wave.samples[i], -1.0f, 1.0f);
    put16(44 + int(i) * 2, quint16(qint16(std::lround(v * 32767.0f))));
  }
  return out;
}

Wave ReadWav(const QByteArray& bytes) {
  Wave wave;
  wave.rate = 0;
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return wave;
  const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
  qsizetype at = 12;
  int channels = 0, bits = 0, rate = 0;
  while (at + 8 <= bytes.size()) {
    QByteArray id = bytes.mid(at, 4);
    quint32 size = qFromLittleEndian<quint32>(p + at + 4);
    qsizetype body = at + 8;
    qsizetype available = std::min<qsizetype>(qsizetype(size), bytes.size() - body);
    if (id == "fmt " && available >= 16) {
      if (qFromLittleEndian<quint16>(p + body) != 1) return wave;
      channels = qFromLittleEndian<quint16>(p + body + 2);
      rate = int(qFromLittleEndian<quint32>(p + body + 4));
      bits = qFromLittleEndian<quint16>(p + body + 14);
    } else if (id == "data") {
      if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate <= 0) return wave;
      // espeak-ng writing to a pipe leaves the data size at its maximum.
      if (size == 0 || size == 0xFFFFFFFFu || size == 0x7FFFFFFFu) available = bytes.size() - body;
      const int frameBytes = channels * bits / 8;
      const qsizetype frames = available / frameBytes;
      wave.samples.resize(size_t(frames));
      for (qsizetype f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
          const uchar* s = p + body + f * frameBytes + c * bits / 8;
          sum += bits == 16 ? qFromLittleEndian<qint16>(s) / 32768.0f : (int(*s) - 128) / 128.0f;
        }
        wave.samples[size_t(f)] = sum / float(channels);
      }
      wave.rate = rate;
      return wave;
    }
    at = body + qsizetype(size) + (size & 1);
  }
  return wave;
}

void Finish(Wave& wave, float peak, double fadeInMs, double fadeOutMs) {
  float top = 0;
  for (float s : wave.samples) top = std::max(top, std::abs(s));
  if (top > 0)
    for (float& s : wave.samples) s *= peak / top;
  const size_t n = wave.samples.size();
  const size_t fadeIn = std::min(n, size_t(fadeInMs * wave.rate / 1000.0) + 1);
  const size_t fadeOut = std::min(n, size_t(fadeOutMs * wave.rate / 1000.0) + 1);
  for (size_t i = 0; i < fadeIn; ++i) wave.samples[i] *= float(0.5 - 0.5 * std::cos(M_PI * i / double(fadeIn)));
  for (size_t i = 0; i < fadeOut; ++i)
    wave.samples[n - 1 - i] *= float(0.5 - 0.5 * std::cos(M_PI * i / double(fadeOut)));
}

void TrimSilence(Wave& wave, float threshold, double marginMs) {
  const size_t n = wave.samples.size();
  size_t first = 0, last = n;
  while (first < n && std::abs(wave.samples[first]) < threshold) ++first;
  while (last > first && std::abs(wave.samples[last - 1]) < threshold) --last;
  if (first >= last) return;
  const size_t margin = size_t(marginMs * wave.rate / 1000.0);
  first = first > margin ? first - margin : 0;
  last = std::min(n, last + margin);
  wave.samples = std::vector<float>(wave.samples.begin() + long(first), wave.samples.begin() + long(last));
}

Wave Resample(const Wave& wave, int rate) {
  if (wave.rate == rate || wave.samples.empty() || rate <= 0) return wave;
  // Windowed-sinc interpolation with the cut-off below the lower Nyquist; the
  // kernel is tabulated finely and read with linear interpolation.
  Wave out;
  out.rate = rate;
  const double ratio = double(wave.rate) / rate;
  const double cutoff = std::min(1.0, double(rate) / wave.rate) * 0.92;
  const int taps = 12, steps = 512;
  std::vector<float> table(size_t((taps + 1) * steps + 2));
  for (size_t i = 0; i < table.size(); ++i) {
    double d = double(i) / steps;
    double x = d * cutoff;
    double sinc = x < 1e-9 ? 1.0 : std::sin(M_PI * x) / (M_PI * x);
    double window = d >= taps + 1 ? 0.0 : 0.5 + 0.5 * std::cos(M_PI * d / (taps + 1));
    table[i] = float(sinc * window);
  }
  auto kernel = [&](double d) {
    double at = std::abs(d) * steps;
    size_t i = size_t(at);
    if (i + 1 >= table.size()) return 0.0f;
    float frac = float(at - double(i));
    return table[i] + (table[i + 1] - table[i]) * frac;
  };
  const size_t n = size_t(double(wave.samples.size()) / ratio);
  out.samples.resize(n);
  for (size_t i = 0; i < n; ++i) {
    double centre = double(i) * ratio;
    long base = long(std::floor(centre));
    float sum = 0, weights = 0;
    for (long k = std::max(0L, base - taps + 1); k <= base + taps && k < long(wave.samples.size()); ++k) {
      float w = kernel(centre - double(k));
      sum += wave.samples[size_t(k)] * w;
      weights += w;
    }
    out.samples[i] = weights != 0 ? sum / weights : 0.0f;
  }
  return out;
}

}  // namespace ruzaduvo::assets
