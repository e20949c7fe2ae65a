// The sound effects, synthesized: filtered noise for cards, additive sines
// with decays for chimes, a soft square for refusals.
#include "effects.h"

#include <cmath>
#include <random>

namespace ruzaduvo::assets {
namespace {

constexpr int kRate = 22050;

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

struct Synth {
  Wave wave;
  explicit Synth(double seconds) { wave.samples.assign(size_t(seconds * kRate), 0.0f); }

  // A bell or chime: partials with their own decays.
  void Bell(double at, double freq, double gain, double decay, bool bright = true) {
    const double partials[4][2] = {{1.0, 1.0}, {2.0, 0.45}, {3.01, bright ? 0.25 : 0.08}, {4.2, bright ? 0.12 : 0.03}};
    size_t start = size_t(at * kRate);
    for (size_t i = start; i < wave.samples.size(); ++i) {
      double t = double(i - start) / kRate;
      double attack = std::min(1.0, t / 0.004);
      double v = 0;
      for (const auto& p : partials) v += p[1] * std::sin(2 * M_PI * freq * p[0] * t) * std::exp(-t / (decay / p[0]));
      wave.samples[i] += float(gain * attack * v);
    }
  }

  // A soft plucked or marimba-like tone.
  void Pluck(double at, double freq, double gain, double decay) {
    size_t start = size_t(at * kRate);
    for (size_t i = start; i < wave.samples.size(); ++i) {
      double t = double(i - start) / kRate;
      double attack = std::min(1.0, t / 0.003);
      double v = std::sin(2 * M_PI * freq * t) + 0.3 * std::sin(2 * M_PI * freq * 4 * t) * std::exp(-t * 40);
      wave.samples[i] += float(gain * attack * v * std::exp(-t / decay));
    }
  }

  // A tone whose pitch glides, with a few harmonics (sad slides, buzzes).
  void Glide(double at, double length, double from, double to, double gain, int harmonics) {
    size_t start = size_t(at * kRate), end = std::min(wave.samples.size(), size_t((at + length) * kRate));
    double phase = 0;
    for (size_t i = start; i < end; ++i) {
      double t = double(i - start) / kRate, u = t / length;
      double freq = from * std::pow(to / from, u);
      phase += 2 * M_PI * freq / kRate;
      double v = 0;
      for (int h = 1; h <= harmonics; ++h) v += std::sin(phase * h) / h * (h % 2 ? 1.0 : 0.5);
      double envelope = std::min(1.0, t / 0.01) * std::min(1.0, (length - t) / 0.04);
      wave.samples[i] += float(gain * envelope * v);
    }
  }

  // A noise burst through a resonant band-pass whose centre can sweep.
  void Swish(double at, double length, double fromHz, double toHz, double gain, unsigned seed, double q = 1.2) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> noise(-1, 1);
    size_t start = size_t(at * kRate), end = std::min(wave.samples.size(), size_t((at + length) * kRate));
    double low = 0, band = 0;
    for (size_t i = start; i < end; ++i) {
      double t = double(i - start) / kRate, u = t / length;
      double centre = fromHz * std::pow(toHz / fromHz, u);
      // State-variable filter run at twice the rate so high centres stay stable.
      double f = 2 * std::sin(M_PI * centre / (2.0 * kRate));
      double input = noise(random);
      for (int pass = 0; pass < 2; ++pass) {
        double high = input - low - band / q;
        band += f * high;
        low += f * band;
      }
      double envelope = std::sin(M_PI * std::pow(u, 0.6));  // quick rise, longer fall
      wave.samples[i] += float(gain * envelope * band);
    }
  }

  // A short knock: a decaying low sine with a click of noise.
  void Knock(double at, double freq, double gain, double decay) {
    std::mt19937 random{unsigned(freq)};
    std::uniform_real_distribution<double> noise(-1, 1);
    size_t start = size_t(at * kRate);
    for (size_t i = start; i < wave.samples.size(); ++i) {
      double t = double(i - start) / kRate;
      if (t > decay * 8) break;
      double attack = std::min(1.0, t / 0.0015);
      double v = std::sin(2 * M_PI * freq * t) * std::exp(-t / decay) + 0.25 * noise(random) * std::exp(-t / 0.004);
      wave.samples[i] += float(gain * attack * v);
    }
  }

  Wave Done(float peak = 0.72f) {
    Finish(wave, peak, 3, 12);
    return wave;
  }
};

Wave Shuffle() {  // riffle, then cards dealt
  Synth s(1.15);
  for (int k = 0; k < 2; ++k) s.Swish(0.02 + k * 0.26, 0.24, 2500, 5200, 0.8, 11 + k, 0.7);
  for (int k = 0; k < 5; ++k) s.Swish(0.58 + k * 0.1, 0.07, 4200, 1800, 0.9, 21 + k, 1.5);
  return s.Done(0.65f);
}

Wave Press() {  // the pone's three points: three light pegs
  Synth s(0.55);
  for (int k = 0; k < 3; ++k) s.Knock(0.02 + k * 0.09, 900 + k * 120, 0.6, 0.025);
  s.Bell(0.3, Midi(84), 0.35, 0.18);
  return s.Done(0.6f);
}

Wave CardDown() {
  Synth s(0.2);
  s.Swish(0.0, 0.09, 3500, 1600, 1.0, 3, 1.4);
  s.Knock(0.075, 180, 0.5, 0.02);
  return s.Done(0.6f);
}

Wave Score() {
  Synth s(0.7);
  s.Bell(0.0, Midi(88), 0.5, 0.3);
  s.Bell(0.09, Midi(93), 0.5, 0.38);
  return s.Done(0.62f);
}

Wave Go() {
  Synth s(0.5);
  s.Pluck(0.0, Midi(67), 0.6, 0.12);
  s.Pluck(0.13, Midi(62), 0.6, 0.16);
  return s.Done(0.6f);
}

Wave Flip(int cards) {
  Synth s(0.12 + cards * 0.12);
  for (int k = 0; k < cards; ++k) {
    s.Swish(k * 0.12, 0.06, 1400, 5200, 0.9, 40 + unsigned(k), 1.6);
    s.Knock(k * 0.12 + 0.055, 420, 0.45, 0.012);
  }
  return s.Done(0.6f);
}

Wave Arpeggio(const std::vector<int>& notes, double step, double decay, double tail, bool bright, float peak) {
  Synth s(step * double(notes.size()) + tail);
  for (size_t k = 0; k < notes.size(); ++k) s.Bell(k * step, Midi(notes[k]), 0.45, decay, bright);
  return s.Done(peak);
}

Wave SadSlide(double length) {
  Synth s(length + 0.1);
  s.Glide(0.0, length * 0.3, Midi(60), Midi(59), 0.4, 5);
  s.Glide(length * 0.33, length * 0.3, Midi(58), Midi(57), 0.4, 5);
  s.Glide(length * 0.66, length * 0.34, Midi(56), Midi(50), 0.4, 5);
  return s.Done(0.55f);
}

Wave Wrong() {
  Synth s(0.36);
  s.Glide(0.0, 0.12, 196, 190, 0.35, 7);
  s.Glide(0.17, 0.16, 174, 160, 0.35, 7);
  return s.Done(0.55f);
}

Wave Whoosh() {
  Synth s(0.3);
  s.Swish(0.0, 0.22, 600, 3800, 0.9, 77, 0.9);
  s.Pluck(0.18, Midi(79), 0.35, 0.05);
  return s.Done(0.55f);
}

Wave Tick(bool urgent) {
  Synth s(urgent ? 0.16 : 0.07);
  s.Knock(0.0, urgent ? 1500 : 1100, 0.8, 0.008);
  if (urgent) s.Bell(0.02, 1760, 0.35, 0.05, false);
  return s.Done(urgent ? 0.6f : 0.5f);
}

}  // namespace

std::vector<NamedWave> Effects() {
  return {
      {"WTasoKo", Shuffle()},
      {"WHodBer", Press()},
      {"WHodsDo", CardDown()},
      {"WPlMore", Score()},
      {"WDiPass", Go()},
      {"WPrik_1", Flip(1)},
      {"WPrik_2", Flip(2)},
      {"WHodOtb", Arpeggio({72, 76, 79, 84}, 0.08, 0.5, 0.8, true, 0.65f)},
      {"WKoGood", Arpeggio({72, 76, 79, 84, 88}, 0.1, 0.4, 0.6, true, 0.65f)},
      {"WKoBads", Arpeggio({67, 63, 60, 55}, 0.16, 0.45, 0.6, false, 0.6f)},
      {"WKoGutX", Arpeggio({67, 72, 76, 79, 84, 88, 91}, 0.08, 0.45, 0.9, true, 0.65f)},
      {"WFiBest", Arpeggio({60, 64, 67, 72, 76, 79, 84, 88, 91, 96}, 0.07, 0.5, 1.0, true, 0.65f)},
      {"WFiGood", Arpeggio({67, 72, 76, 79, 84}, 0.11, 0.45, 0.7, true, 0.65f)},
      {"WFiBads", SadSlide(1.1)},
      {"WToMenK", Arpeggio({81, 88}, 0.11, 0.28, 0.35, true, 0.6f)},
      {"WWrongs", Wrong()},
      {"WOpenFo", Whoosh()},
      {"STimerA", Tick(false)},
      {"STimerB", Tick(true)},
  };
}

}  // namespace ruzaduvo::assets
