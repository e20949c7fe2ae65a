// Melodies of classical composers long dead, written out for the band.
#include "tune.h"

namespace ruzaduvo::assets {
namespace {

Tune OdeToJoy() {
  Tune t;
  t.artist = "Pegboard Players";
  t.title = "Ode to Joy";
  t.source = "Ludwig van Beethoven, Symphony No. 9";
  t.key = "D";
  t.barTicks = 4 * kTicksPerQuarter;
  t.unitTicks = kTicksPerQuarter;
  t.tempo = 116;
  t.groove = Groove::Reel;
  t.bassProgram = 32;
  t.chordProgram = 0;
  t.parts['A'] = {"FFGA | AGFE | DDEF | F3/2E/2E2 | FFGA | AGFE | DDEF | E3/2D/2D2", "D D,A D D,A D D,A D A,D"};
  t.parts['B'] = {"EEFD | EF/2G/2FD | EF/2G/2FE | DEA,2 | FFGA | AGFE | DDEF | E3/2D/2D2",
                  "A,D A,D A,D D,A D D,A D A,D"};
  t.sections = {
      {.parts = "AB", .lead = 73, .leadOctave = 1, .drums = 0},
      {.parts = "AB", .lead = 48, .leadOctave = 1, .doubling = 60, .drums = 1, .pad = true},
      {.parts = "B", .lead = 56, .leadOctave = 1, .doubling = 48, .transpose = 2, .drums = 2, .pad = true},
  };
  return t;
}

Tune MinuetInG() {
  Tune t;
  t.artist = "Pegboard Players";
  t.title = "Minuet in G";
  t.source = "Christian Petzold, from the notebook for Anna Magdalena Bach";
  t.key = "G";
  t.barTicks = 3 * kTicksPerQuarter;
  t.unitTicks = kTicksPerQuarter / 2;
  t.tempo = 132;
  t.groove = Groove::Waltz;
  t.bassProgram = 42;
  t.chordProgram = 45;
  t.parts['A'] = {"d2GABc | d2G2G2 | e2cdef | g2G2G2 | c2dcBA | B2cBAG | F2GABG | A6 | "
                  "d2GABc | d2G2G2 | e2cdef | g2G2G2 | c2dcBA | B2cBAG | A2BAGF | G6",
                  "G G C G C G D D G G C G C G D7 G"};
  t.parts['B'] = {"b2gabg | a2defd | g2efgd | ^c2B^cA2 | AB^cdef | g2f2e2 | f2A2^c2 | d6 | "
                  "d2GFG2 | e2GFG2 | d2c2B2 | AGFGA2 | DEFGAB | c2B2A2 | BdG2F2 | G6",
                  "G D G A A A7 D D G C G D D Am G,D G"};
  t.sections = {
      {.parts = "AB", .lead = 6, .drums = 0},
      {.parts = "AB", .lead = 73, .doubling = 40, .drums = 1, .pad = true},
  };
  return t;
}

Tune MountainKing() {
  Tune t;
  t.artist = "Fifteen Two Orchestra";
  t.title = "In the Hall of the Mountain King";
  t.source = "Edvard Grieg, Peer Gynt";
  t.key = "Bm";
  t.barTicks = 4 * kTicksPerQuarter;
  t.unitTicks = kTicksPerQuarter / 2;
  t.tempo = 112;
  t.tempoEnd = 208;
  t.groove = Groove::Reel;
  t.bassProgram = 70;
  t.chordProgram = 45;
  t.introBars = 1;
  t.parts['A'] = {"B,CDE FDF2 | ^EC^E2 =E=C=E2 | B,CDE FDFB | AFDF A4", "Bm C#,C Bm D"};
  t.parts['B'] = {"F^G^AB c^Ac2 | d^Ad2 c^Ac2 | F^G^AB c^Ac2 | d^Ad2 c4", "F# F# F# F#"};
  t.sections = {
      {.parts = "AABB", .lead = 45, .drums = 0},
      {.parts = "AABB", .lead = 71, .doubling = 70, .drums = 1},
      {.parts = "AABB", .lead = 48, .leadOctave = 1, .doubling = 61, .drums = 2, .pad = true},
      {.parts = "AA", .lead = 61, .leadOctave = 1, .doubling = 48, .drums = 2, .pad = true},
  };
  return t;
}

Tune Galop() {
  Tune t;
  t.artist = "Fifteen Two Orchestra";
  t.title = "Galop Infernal";
  t.source = "Jacques Offenbach, Orpheus in the Underworld";
  t.key = "C";
  t.barTicks = 2 * kTicksPerQuarter;
  t.unitTicks = kTicksPerQuarter / 2;
  t.tempo = 152;
  t.groove = Groove::March;
  t.bassProgram = 32;
  t.chordProgram = 48;
  t.parts['A'] = {"C4 | DFED | G2G2 | GAEF | D2D2 | DFED | CcBA | GFED | "
                  "C4 | DFED | G2G2 | GAEF | D2D2 | DFED | CGDE | C2z2",
                  "C G7 C C G7 G7 C G7 C G7 C C G7 G7 C,G7 C"};
  t.parts['B'] = {"gggg | agfe | ffff | gfed | eeee | fedc | dcBA | G2z2 | "
                  "gggg | agfe | ffff | gfed | eeee | fedc | BdGB | c2z2",
                  "C F,C G7 G7 C F G G7 C F,C G7 G7 C F G7 C"};
  t.sections = {
      {.parts = "AB", .lead = 56, .leadOctave = 1, .drums = 1},
      {.parts = "AB", .lead = 72, .leadOctave = 1, .doubling = 40, .drums = 2},
      {.parts = "AB", .lead = 61, .leadOctave = 1, .doubling = 48, .transpose = 1, .drums = 2, .pad = true},
  };
  return t;
}

Tune ForElise() {
  Tune t;
  t.artist = "Pegboard Players";
  t.title = "Fur Elise";
  t.source = "Ludwig van Beethoven, Bagatelle in A minor";
  t.key = "Am";
  t.barTicks = 3 * kTicksPerQuarter / 2;
  t.unitTicks = kTicksPerQuarter / 4;
  t.tempo = 60;
  t.groove = Groove::Ripple;
  t.bassProgram = 42;
  t.chordProgram = 0;
  t.introBars = 0;
  const QString theme = "e^deBdc | A2zCEA | B2zE^GB | c2zEe^d | e^deBdc | A2zCEA | ";
  const QString themeChords = "z Am E Am z Am ";
  t.parts['A'] = {theme + "B2zEcB | A2z2e^d", themeChords + "E Am"};
  t.parts['C'] = {theme + "B2zEcB | A2zBcd", themeChords + "E Am"};
  t.parts['B'] = {"e3Gfe | d3Fed | c3Edc | B2zEe^d", "C G Am E"};
  t.parts['D'] = {"e^deBdc | A2zCEA | B2zEcB | A6", "z Am E Am"};
  t.sections = {
      {.parts = "ACBA", .lead = 0, .drums = 0, .bass = false},
      {.parts = "CBD", .lead = 0, .doubling = 42, .drums = 0, .bass = false, .pad = true},
  };
  return t;
}

}  // namespace

QList<Tune> ClassicalTunes() { return {OdeToJoy(), MinuetInG(), MountainKing(), Galop(), ForElise()}; }

}  // namespace ruzaduvo::assets
