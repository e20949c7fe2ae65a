// A tune of the music player as its arranger reads it: the melody and chords
// of each part, and the sections that play the parts with their instruments.
#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace ruzaduvo::assets {

inline constexpr int kTicksPerQuarter = 480;

// The accompaniment's groove.
enum class Groove {
  Reel,     // 2/2 or 4/4: bass on 1 and 3, chords off the beat, snare on 2 and 4
  March,    // 2/4: bass on 1 and 2, chords on the off-beats
  Jig,      // 6/8: bass on 1 and 4, chords on 3 and 6
  Waltz,    // 3/4: bass on 1, chords on 2 and 3
  Ballad,   // 3/4 or 4/4, slow: bass held, chords broken in eighths
  Ripple,   // 3/8: the left hand broken in sixteenths, no drums
};

// One part (A, B, ...): the melody in note text and one chord token per bar.
struct TunePart {
  QString notes;
  QString chords;
};

// How one section plays its parts.
struct Section {
  QString parts;        // part letters in order, as "AABB"
  int lead = 0;         // General MIDI program of the melody
  int leadOctave = 0;   // octaves the melody is moved
  int doubling = -1;    // a second melody instrument an octave below, or -1
  int transpose = 0;    // semitones for melody and chords
  int drums = 1;        // 0 none, 1 light, 2 full
  bool bass = true;
  bool chords = true;
  bool pad = false;     // held strings under the chords
};

struct Tune {
  QString artist, title;   // as the playlist shows them
  QString source;          // where the melody comes from
  QString key;             // "D", "Bm", "Ddor", ...: the sharps or flats of the note text
  int barTicks = 4 * kTicksPerQuarter;
  int unitTicks = kTicksPerQuarter / 2;  // the length 1 of the note text
  double tempo = 120;      // quarter notes a minute at the start
  double tempoEnd = 0;     // at the end; 0: steady
  Groove groove = Groove::Reel;
  int bassProgram = 32;
  int chordProgram = 24;
  int padProgram = 48;
  int introBars = 2;       // accompaniment alone before the melody
  QMap<QChar, TunePart> parts;
  QList<Section> sections;
};

QList<Tune> FolkTunes();
QList<Tune> ClassicalTunes();
QList<Tune> OwnTunes();
inline QList<Tune> AllTunes() { return OwnTunes() + FolkTunes() + ClassicalTunes(); }

}  // namespace ruzaduvo::assets
