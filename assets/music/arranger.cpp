#include "arranger.h"

#include <algorithm>
#include <cmath>

#include "midi_song.h"
#include "note_text.h"

namespace ruzaduvo::assets {
namespace {

enum Channel { kLead = 0, kDoubling = 1, kBass = 2, kChords = 3, kPad = 4, kDrums = 9 };
enum Drum { kKick = 36, kSideStick = 37, kSnare = 38, kClosedHat = 42, kOpenHat = 46, kCrash = 49, kRide = 51,
            kTambourine = 54 };

struct ParsedPart {
  QList<Note> notes;
  QList<BarChords> bars;
};

int PitchClass(int pitch) { return ((pitch % 12) + 12) % 12; }

// A small, repeatable unevenness of loudness.
int Jitter(long tick, int salt) { return int((tick / 7 + salt * 13) % 9) - 4; }

const Chord& ChordAt(const BarChords& bar, long offset, int barTicks) {
  const int n = int(bar.size());
  return bar[std::clamp(int(offset * n / barTicks), 0, n - 1)];
}

int BassPitch(const Chord& chord, int transpose, int interval) {
  int pitch = 36 + PitchClass(chord.root + transpose) + interval;
  if (pitch > 50) pitch -= 12;
  return pitch;
}

// The chord in close position between G3 and F#4.
QList<int> Voicing(const Chord& chord, int transpose) {
  QList<int> tones;
  for (int interval : chord.intervals) {
    int pitch = 48 + PitchClass(chord.root + transpose + interval);
    if (pitch < 55) pitch += 12;
    tones.append(pitch);
  }
  std::sort(tones.begin(), tones.end());
  return tones;
}

class Arranger {
 public:
  Arranger(const Tune& tune, const QMap<QChar, ParsedPart>& parts) : tune_(tune), parts_(parts) {}

  Arrangement Build() {
    conductor_.Name(tune_.title.toUtf8());
    // Eighths make the bar in 6/8 and 3/8, quarters otherwise.
    const bool eighths = tune_.groove == Groove::Jig || tune_.groove == Groove::Ripple;
    conductor_.TimeSignature(0, tune_.barTicks / (eighths ? kTicksPerQuarter / 2 : kTicksPerQuarter), eighths ? 3 : 2);
    SetUpChannels();
    long at = 0;
    const Section& first = tune_.sections.front();
    const BarChords& opening = parts_[first.parts.front()].bars.front();
    for (int bar = 0; bar < tune_.introBars; ++bar) {
      Accompany(at, opening, first, false, bar + 1 == tune_.introBars);
      at += tune_.barTicks;
    }
    Chord last = opening.front();
    for (const Section& section : tune_.sections) {
      Lead(section, at);
      bool firstBar = true;
      for (int p = 0; p < section.parts.size(); ++p) {
        const ParsedPart& part = parts_[section.parts[p]];
        PlayMelody(part.notes, section, at);
        for (int b = 0; b < part.bars.size(); ++b) {
          const bool lastOfSection = p + 1 == section.parts.size() && b + 1 == part.bars.size();
          Accompany(at, part.bars[b], section, firstBar, lastOfSection);
          for (const Chord& chord : part.bars[b])
            if (chord.root >= 0) last = chord;
          firstBar = false;
          at += tune_.barTicks;
        }
      }
    }
    Ending(at, last, tune_.sections.back());
    at += 2 * tune_.barTicks;
    const double seconds = Seconds(at);  // writes the tempo map first
    return {MidiFile({conductor_, lead_, bass_, chords_, drums_}, kTicksPerQuarter), seconds};
  }

 private:
  double TempoAt(long tick, long end) const {
    if (tune_.tempoEnd <= 0) return tune_.tempo;
    const double share = end > 0 ? double(tick) / double(end) : 0;
    return tune_.tempo + (tune_.tempoEnd - tune_.tempo) * std::min(1.0, share);
  }

  // Writes the tempo of each bar (a ramp, or a slowing at the very end) and
  // sums the time.
  double Seconds(long end) {
    double seconds = 0;
    const long body = end - 2 * tune_.barTicks;
    for (long bar = 0; bar < end; bar += tune_.barTicks) {
      double tempo = TempoAt(std::min(bar, body), body);
      if (bar >= body && tune_.tempoEnd <= 0) tempo *= 0.8;  // the held last chord, broadened
      conductor_.Tempo(bar, tempo);
      seconds += double(tune_.barTicks) / kTicksPerQuarter * 60.0 / tempo;
    }
    return seconds;
  }

  void SetUpChannels() {
    struct Setup {
      MidiTrack* track;
      int channel, program, volume, pan, reverb;
    };
    const Setup setups[] = {{&lead_, kLead, tune_.sections.front().lead, 108, 64, 55},
                            {&lead_, kDoubling, std::max(0, tune_.sections.front().doubling), 78, 84, 55},
                            {&bass_, kBass, tune_.bassProgram, 100, 60, 25},
                            {&chords_, kChords, tune_.chordProgram, 84, 40, 50},
                            {&chords_, kPad, tune_.padProgram, 62, 90, 70},
                            {&drums_, kDrums, 0, 84, 64, 30}};
    for (const Setup& s : setups) {
      if (s.channel != kDrums) s.track->Program(s.channel, 0, s.program);
      s.track->Control(s.channel, 0, 7, s.volume);
      s.track->Control(s.channel, 0, 10, s.pan);
      s.track->Control(s.channel, 0, 91, s.reverb);
    }
  }

  void Lead(const Section& section, long at) {
    lead_.Program(kLead, at, section.lead);
    if (section.doubling >= 0) lead_.Program(kDoubling, at, section.doubling);
  }

  bool Legato() const { return tune_.groove == Groove::Ballad || tune_.groove == Groove::Ripple; }

  void PlayMelody(const QList<Note>& notes, const Section& section, long at) {
    const int beat = tune_.groove == Groove::Jig ? 3 * kTicksPerQuarter / 2 : kTicksPerQuarter;
    for (const Note& note : notes) {
      if (note.pitch > 0) {
        const long inBar = (at % tune_.barTicks);
        const int accent = inBar == 0 ? 12 : inBar % beat == 0 ? 6 : 0;
        const int velocity = 82 + accent + Jitter(at, 1);
        const long length = Legato() ? note.ticks - 10 : std::max<long>(note.ticks * 9 / 10, note.ticks - 60);
        const int pitch = note.pitch + 12 * section.leadOctave + section.transpose;
        lead_.Note(kLead, at, length, pitch, velocity);
        if (section.doubling >= 0) lead_.Note(kDoubling, at, length, pitch - 12, velocity - 18);
      }
      at += note.ticks;
    }
  }

  void BassNote(long at, long length, const Chord& chord, const Section& s, int interval, int velocity) {
    if (chord.root >= 0 && s.bass) bass_.Note(kBass, at, length, BassPitch(chord, s.transpose, interval), velocity);
  }

  void Stab(long at, long length, const Chord& chord, const Section& s, int velocity) {
    if (chord.root < 0 || !s.chords) return;
    for (int pitch : Voicing(chord, s.transpose)) chords_.Note(kChords, at, length, pitch, velocity + Jitter(at, pitch));
  }

  void Broken(long at, long length, const Chord& chord, const Section& s, int step, int velocity) {
    if (chord.root < 0 || !s.chords) return;
    const QList<int> tones = Voicing(chord, s.transpose);
    const int bass = 48 + PitchClass(chord.root + s.transpose);
    const int pattern[] = {bass - 12, bass - 5, bass, tones[1 % tones.size()], bass + 12, tones.last()};
    chords_.Note(kChords, at, length, pattern[step % 6], velocity + Jitter(at, step));
  }

  void Drum(long at, int drum, int velocity) { drums_.Note(kDrums, at, 60, drum, velocity + Jitter(at, drum)); }

  // One bar of bass, chords, pad and drums in the groove.
  void Accompany(long bar, const BarChords& chords, const Section& s, bool sectionStart, bool sectionEnd) {
    const int T = tune_.barTicks, Q = kTicksPerQuarter, E = Q / 2;
    auto at = [&](long offset) -> const Chord& { return ChordAt(chords, offset, T); };
    if (s.pad)
      for (int i = 0; i < chords.size(); ++i) {
        const Chord& chord = chords[i];
        if (chord.root < 0) continue;
        for (int pitch : Voicing(chord, s.transpose))
          chords_.Note(kPad, bar + i * T / chords.size(), T / chords.size() - 20, pitch + 12, 52);
      }
    switch (tune_.groove) {
      case Groove::Reel:
        for (int beat = 0; beat < T / Q; ++beat) {
          const long t = bar + beat * Q;
          if (beat % 2 == 0) BassNote(t, Q - 40, at(beat * Q), s, beat % 4 == 0 ? 0 : 7, 96);
          else Stab(t, Q / 2, at(beat * Q), s, 62);
          if (s.drums >= 1) {
            Drum(t, kClosedHat, 46);
            Drum(t + E, kClosedHat, 32);
            if (beat % 2 == 0) Drum(t, kKick, 70);
          }
          if (s.drums >= 2 && beat % 2 == 1) Drum(t, kSnare, 78);
        }
        break;
      case Groove::March:
        for (int beat = 0; beat < T / Q; ++beat) {
          const long t = bar + beat * Q;
          BassNote(t, Q - 60, at(beat * Q), s, beat % 2 == 0 ? 0 : 7, 96);
          Stab(t + E, E - 30, at(beat * Q + E), s, 60);
          if (s.drums >= 1) {
            Drum(t, kClosedHat, 44);
            Drum(t + E, kClosedHat, 36);
            if (beat % 2 == 0) Drum(t, kKick, 72);
          }
          if (s.drums >= 2 && beat % 2 == 1) Drum(t, kSnare, 80);
        }
        break;
      case Groove::Jig:
        for (int half = 0; half < T / (3 * E); ++half) {
          const long t = bar + half * 3 * E;
          BassNote(t, 2 * E + E / 2, at(half * 3 * E), s, half % 2 == 0 ? 0 : 7, 94);
          Stab(t + E, E - 40, at(half * 3 * E), s, 48);
          Stab(t + 2 * E, E - 30, at(half * 3 * E), s, 60);
          if (s.drums >= 1) {
            for (int k = 0; k < 3; ++k) Drum(t + k * E, kClosedHat, k == 0 ? 48 : 30);
            Drum(t, half % 2 == 0 ? kKick : kSideStick, 64);
          }
          if (s.drums >= 2) Drum(t, kTambourine, 50);
        }
        break;
      case Groove::Waltz:
        BassNote(bar, Q - 40, at(0), s, 0, 92);
        for (int beat = 1; beat < T / Q; ++beat) Stab(bar + beat * Q, Q / 2, at(beat * Q), s, 56);
        if (s.drums >= 1) {
          Drum(bar, kKick, 56);
          for (int beat = 1; beat < T / Q; ++beat) Drum(bar + beat * Q, kClosedHat, 38);
        }
        if (s.drums >= 2)
          for (int beat = 1; beat < T / Q; ++beat) Drum(bar + beat * Q, kSideStick, 52);
        break;
      case Groove::Ballad:
        for (int i = 0; i < chords.size(); ++i) {
          const long span = T / chords.size();
          BassNote(bar + i * span, span - 30, chords[i], s, 0, 86);
        }
        for (int step = 0; step < T / E; ++step) Broken(bar + step * E, 2 * E, at(step * E), s, step, 52);
        if (s.drums >= 1) {
          Drum(bar, kKick, 54);
          for (int beat = 0; beat < T / Q; ++beat) Drum(bar + beat * Q, kRide, beat == 0 ? 44 : 34);
        }
        if (s.drums >= 2)
          for (int beat = 1; beat < T / Q; beat += 2) Drum(bar + beat * Q, kSideStick, 58);
        break;
      case Groove::Ripple: {
        const int S = Q / 4;
        // The left hand's three rising notes, held under the pedal.
        for (int step = 0; step < 3; ++step)
          Broken(bar + step * S, T - step * S - 10, at(step * S), s, step, 46 + (step == 0 ? 8 : 0));
        if (s.bass) BassNote(bar, T - 20, at(0), s, 0, 70);
        break;
      }
    }
    if (s.drums >= 2 && sectionStart) Drum(bar, kCrash, 80);
    if (s.drums >= 2 && sectionEnd) {
      // A roll on the snare over the last beat leads into what follows.
      const long from = bar + T - Q;
      for (int k = 0; k < 4; ++k) Drum(from + k * Q / 4, kSnare, 56 + 10 * k);
      if (tune_.groove != Groove::Jig) Drum(bar + T - E, kOpenHat, 50);
    }
  }

  // The last chord held over two bars: chord, pad, bass and a cymbal.
  void Ending(long at, const Chord& chord, const Section& s) {
    const long length = 2 * tune_.barTicks - 60;
    for (int pitch : Voicing(chord, s.transpose)) {
      chords_.Note(kChords, at, length, pitch, 70);
      chords_.Note(kPad, at, length, pitch + 12, 56);
    }
    lead_.Note(kLead, at, length, 60 + 12 * s.leadOctave + PitchClass(chord.root + s.transpose) +
                                      (PitchClass(chord.root + s.transpose) < 5 ? 12 : 0), 80);
    bass_.Note(kBass, at, length, BassPitch(chord, s.transpose, 0), 96);
    if (s.drums >= 1) {
      Drum(at, kKick, 84);
      Drum(at, kCrash, 84);
    }
  }

  const Tune& tune_;
  const QMap<QChar, ParsedPart>& parts_;
  MidiTrack conductor_, lead_, bass_, chords_, drums_;
};

}  // namespace

bool Arrange(const Tune& tune, Arrangement* arrangement, QString* error) {
  QMap<QChar, ParsedPart> parts;
  for (auto it = tune.parts.begin(); it != tune.parts.end(); ++it) {
    ParsedPart part;
    if (!ParseNotes(it->notes, tune.key, tune.unitTicks, &part.notes, error) ||
        !ParseChords(it->chords, &part.bars, error)) {
      *error = tune.title + ", part " + it.key() + ": " + *error;
      return false;
    }
    long ticks = 0;
    for (const Note& note : part.notes) ticks += note.ticks;
    if (part.bars.isEmpty() || ticks != long(part.bars.size()) * tune.barTicks) {
      *error = QString("%1, part %2: the melody lasts %3 bars, the chords %4")
                   .arg(tune.title, QString(it.key()))
                   .arg(double(ticks) / tune.barTicks)
                   .arg(part.bars.size());
      return false;
    }
    parts.insert(it.key(), part);
  }
  if (tune.sections.isEmpty()) {
    *error = tune.title + ": no sections";
    return false;
  }
  for (const Section& section : tune.sections)
    for (QChar letter : section.parts)
      if (!parts.contains(letter)) {
        *error = tune.title + ": no part " + letter;
        return false;
      }
  *arrangement = Arranger(tune, parts).Build();
  return true;
}

}  // namespace ruzaduvo::assets
