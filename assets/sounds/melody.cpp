#include "melody.h"

#include <algorithm>
#include <vector>

namespace ruzaduvo::assets {
namespace {

constexpr int kTicks = 480;  // per quarter note

struct Event {
  long tick;
  int order;  // note-offs before note-ons at the same tick
  std::vector<unsigned char> bytes;
};

void VarLen(std::vector<unsigned char>& out, unsigned long value) {
  unsigned char buffer[5];
  int n = 0;
  buffer[n++] = value & 0x7F;
  while ((value >>= 7) > 0) buffer[n++] = static_cast<unsigned char>((value & 0x7F) | 0x80);
  while (n > 0) out.push_back(buffer[--n]);
}

QByteArray Track(std::vector<Event> events) {
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
  std::vector<unsigned char> body;
  long last = 0;
  for (const Event& e : events) {
    VarLen(body, static_cast<unsigned long>(e.tick - last));
    last = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  VarLen(body, 0);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  QByteArray out("MTrk");
  const quint32 size = quint32(body.size());
  out.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
  out.append(reinterpret_cast<const char*>(body.data()), qsizetype(body.size()));
  return out;
}

void Note(std::vector<Event>& events, int channel, long at, long length, int pitch, int velocity) {
  events.push_back({at, 1, {static_cast<unsigned char>(0x90 | channel), static_cast<unsigned char>(pitch),
                            static_cast<unsigned char>(velocity)}});
  events.push_back({at + length, 0, {static_cast<unsigned char>(0x80 | channel), static_cast<unsigned char>(pitch), 0}});
}

void Setup(std::vector<Event>& events, int channel, int program, int volume, int reverb) {
  const auto c = static_cast<unsigned char>(channel);
  events.push_back({0, 0, {static_cast<unsigned char>(0xC0 | c), static_cast<unsigned char>(program)}});
  events.push_back({0, 0, {static_cast<unsigned char>(0xB0 | c), 7, static_cast<unsigned char>(volume)}});
  events.push_back({0, 0, {static_cast<unsigned char>(0xB0 | c), 91, static_cast<unsigned char>(reverb)}});
}

}  // namespace

QByteArray MenuMelody() {
  enum { E4 = 64, Fs4 = 66, G4 = 67, Gs4 = 68, A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76, F5 = 77, Fs5 = 78,
         G5 = 79, REST = 0 };
  // Pitch and length in eighth notes; the tune is in 3/4 with a pickup.
  const std::vector<std::pair<int, int>> verse = {
      {C5, 4}, {D5, 2}, {E5, 3}, {F5, 1}, {E5, 2}, {D5, 4}, {B4, 2}, {G4, 3}, {A4, 1}, {B4, 2},
      {C5, 4}, {A4, 2}, {A4, 3}, {Gs4, 1}, {A4, 2}, {B4, 4}, {Gs4, 2}, {E4, 4}, {A4, 2},
      {C5, 4}, {D5, 2}, {E5, 3}, {F5, 1}, {E5, 2}, {D5, 4}, {B4, 2}, {G4, 3}, {A4, 1}, {B4, 2},
      {C5, 3}, {B4, 1}, {A4, 2}, {Gs4, 3}, {Fs4, 1}, {Gs4, 2}, {A4, 6}, {A4, 4}, {REST, 2}};
  const std::vector<std::pair<int, int>> chorus = {
      {G5, 6}, {G5, 3}, {Fs5, 1}, {E5, 2}, {D5, 4}, {B4, 2}, {G4, 3}, {A4, 1}, {B4, 2},
      {C5, 4}, {A4, 2}, {A4, 3}, {Gs4, 1}, {A4, 2}, {B4, 4}, {Gs4, 2}, {E4, 6},
      {G5, 6}, {G5, 3}, {Fs5, 1}, {E5, 2}, {D5, 4}, {B4, 2}, {G4, 3}, {A4, 1}, {B4, 2},
      {C5, 3}, {B4, 1}, {A4, 2}, {Gs4, 3}, {Fs4, 1}, {Gs4, 2}, {A4, 6}, {A4, 6}};
  // One chord per bar: root, fifth, octave, third above.
  const int Am[4] = {45, 52, 57, 60}, C[4] = {48, 55, 60, 64}, G[4] = {43, 50, 55, 59}, Em[4] = {40, 47, 52, 55},
            E[4] = {40, 47, 52, 56};
  const std::vector<const int*> bars = {Am, C, G, Em, Am, E, E, Am, Am, C, G, Em, Am, E, Am, Am,
                                        C,  C, G, Em, Am, E, E, E,  C,  C, G, Em, Am, E, Am, Am};

  const long eighth = kTicks / 2;
  const long pickup = 2 * eighth;
  std::vector<Event> conductor, flute, guitar;
  // 3/4 time, quarter = 116.
  conductor.push_back({0, 0, {0xFF, 0x58, 0x04, 0x03, 0x02, 0x18, 0x08}});
  const unsigned tempo = 60000000u / 116u;
  conductor.push_back({0, 0, {0xFF, 0x51, 0x03, static_cast<unsigned char>(tempo >> 16),
                              static_cast<unsigned char>(tempo >> 8), static_cast<unsigned char>(tempo)}});
  conductor.push_back({0, 0, {0xFF, 0x03, 12, 'G', 'r', 'e', 'e', 'n', 's', 'l', 'e', 'e', 'v', 'e', 's'}});
  Setup(flute, 0, 73, 100, 50);
  Setup(guitar, 1, 24, 92, 60);

  long at = 0;
  Note(flute, 0, at, pickup - 20, A4, 84);
  at += pickup;
  for (const auto* part : {&verse, &chorus})
    for (const auto& [pitch, length] : *part) {
      long ticks = length * eighth;
      if (pitch != REST) Note(flute, 0, at, ticks - 24, pitch, length >= 4 ? 92 : 80);
      at += ticks;
    }
  long bar = pickup;
  const int pattern[6] = {0, 1, 2, 3, 2, 1};
  for (size_t b = 0; b < bars.size(); ++b, bar += 6 * eighth) {
    const bool last = b + 1 == bars.size();
    for (int k = 0; k < 6; ++k) {
      if (last && k > 0) break;
      int tone = bars[b][pattern[k]];
      long length = last ? 6 * eighth : (k == 0 ? 6 * eighth : 2 * eighth);
      Note(guitar, 1, bar + k * eighth, length - 10, tone, k == 0 ? 72 : 58);
    }
    if (last)
      for (int k = 1; k < 4; ++k) Note(guitar, 1, bar + k * 30, 6 * eighth, bars[b][k], 60);
  }

  QByteArray file("MThd");
  file.append(char(0)).append(char(0)).append(char(0)).append(char(6));
  file.append(char(0)).append(char(1));  // format 1
  file.append(char(0)).append(char(3));  // three tracks
  file.append(char(kTicks >> 8)).append(char(kTicks & 0xFF));
  file += Track(conductor);
  file += Track(flute);
  file += Track(guitar);
  return file;
}

}  // namespace ruzaduvo::assets
