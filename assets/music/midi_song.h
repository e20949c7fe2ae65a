// Standard MIDI files (format 1) built from timed events.
#pragma once

#include <QByteArray>
#include <QList>

#include <vector>

namespace ruzaduvo::assets {

class MidiTrack {
 public:
  void Note(int channel, long at, long length, int pitch, int velocity);
  void Program(int channel, long at, int program);
  void Control(int channel, long at, int controller, int value);
  // Quarter notes a minute from `at` on.
  void Tempo(long at, double quarterNotesPerMinute);
  void TimeSignature(long at, int numerator, int denominatorPower);
  void Name(const QByteArray& name);
  // The track as an "MTrk" chunk, events in time order (note-offs first).
  QByteArray Bytes() const;

 private:
  struct Event {
    long tick;
    int order;  // at one tick: set-up, then note-offs, then note-ons
    QByteArray bytes;
  };
  std::vector<Event> events_;
};

QByteArray MidiFile(const QList<MidiTrack>& tracks, int ticksPerQuarter);

}  // namespace ruzaduvo::assets
