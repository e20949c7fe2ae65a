#include "midi_song.h"

#include <algorithm>
#include <cmath>

namespace ruzaduvo::assets {
namespace {

void VarLen(QByteArray& out, unsigned long value) {
  unsigned char buffer[5];
  int n = 0;
  buffer[n++] = value & 0x7F;
  while ((value >>= 7) > 0) buffer[n++] = static_cast<unsigned char>((value & 0x7F) | 0x80);
  while (n > 0) out.append(char(buffer[--n]));
}

char Byte(int value) { return char(std::clamp(value, 0, 127)); }

void BigEndian(QByteArray& out, quint32 value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xFF));
}

}  // namespace

void MidiTrack::Note(int channel, long at, long length, int pitch, int velocity) {
  if (pitch <= 0 || pitch > 127 || length <= 0) return;
  events_.push_back({at, 2, QByteArray(1, char(0x90 | channel)) + Byte(pitch) + Byte(std::max(1, velocity))});
  events_.push_back({at + length, 1, QByteArray(1, char(0x80 | channel)) + Byte(pitch) + char(0)});
}

void MidiTrack::Program(int channel, long at, int program) {
  events_.push_back({at, 0, QByteArray(1, char(0xC0 | channel)) + Byte(program)});
}

void MidiTrack::Control(int channel, long at, int controller, int value) {
  events_.push_back({at, 0, QByteArray(1, char(0xB0 | channel)) + Byte(controller) + Byte(value)});
}

void MidiTrack::Tempo(long at, double quarterNotesPerMinute) {
  const auto micros = static_cast<quint32>(std::lround(60000000.0 / quarterNotesPerMinute));
  QByteArray bytes("\xFF\x51\x03", 3);
  BigEndian(bytes, micros, 3);
  events_.push_back({at, 0, bytes});
}

void MidiTrack::TimeSignature(long at, int numerator, int denominatorPower) {
  QByteArray bytes("\xFF\x58\x04", 3);
  bytes += char(numerator);
  bytes += char(denominatorPower);
  bytes += char(24);
  bytes += char(8);
  events_.push_back({at, 0, bytes});
}

void MidiTrack::Name(const QByteArray& name) {
  QByteArray bytes("\xFF\x03", 2);
  VarLen(bytes, static_cast<unsigned long>(name.size()));
  events_.push_back({0, 0, bytes + name});
}

QByteArray MidiTrack::Bytes() const {
  std::vector<Event> events = events_;
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
  QByteArray body;
  long last = 0;
  for (const Event& e : events) {
    VarLen(body, static_cast<unsigned long>(e.tick - last));
    last = e.tick;
    body += e.bytes;
  }
  body.append("\x00\xFF\x2F\x00", 4);
  QByteArray out("MTrk");
  BigEndian(out, quint32(body.size()), 4);
  return out + body;
}

QByteArray MidiFile(const QList<MidiTrack>& tracks, int ticksPerQuarter) {
  QByteArray file("MThd");
  BigEndian(file, 6, 4);
  BigEndian(file, 1, 2);
  BigEndian(file, quint32(tracks.size()), 2);
  BigEndian(file, quint32(ticksPerQuarter), 2);
  for (const MidiTrack& track : tracks) file += track.Bytes();
  return file;
}

}  // namespace ruzaduvo::assets
