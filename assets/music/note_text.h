// The note text of the tunes, a small cousin of ABC notation:
//   C D E F G A B   the octave from middle C (C = MIDI 60), c d e ... b the one above;
//                   ' raises and , lowers a note by an octave (c' = 84, C, = 48)
//   ^ _ =           sharp, flat, natural for that one note (the key's sharps or
//                   flats apply otherwise)
//   z               a rest
//   2 3/2 / /4      the length in units of the tune (/ alone halves it)
//   | :             bar lines, only for the reader
// Chord text: one token per bar ("G", "D7", "Em", "F#m", "Bbdim", "z" for none);
// "G,D" splits the bar evenly between the chords.
#pragma once

#include <QList>
#include <QString>

namespace ruzaduvo::assets {

struct Note {
  int pitch = 0;   // MIDI note; 0 for a rest
  int ticks = 0;
};

struct Chord {
  int root = -1;          // pitch class 0..11; -1: no chord
  QList<int> intervals;   // semitones above the root, the root (0) first
};

// The chords of one bar, sharing it evenly.
using BarChords = QList<Chord>;

// Sharps (positive) or flats (negative) of a key such as "G", "Bm", "Ddor".
bool KeySignature(const QString& key, int* accidentals);

bool ParseNotes(const QString& text, const QString& key, int unitTicks, QList<Note>* notes, QString* error);
bool ParseChords(const QString& text, QList<BarChords>* bars, QString* error);

}  // namespace ruzaduvo::assets
