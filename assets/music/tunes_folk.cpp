// Traditional tunes, written out for the band.
#include "tune.h"

namespace ruzaduvo::assets {
namespace {

Tune DrunkenSailor() {
  Tune t;
  t.artist = "Ruzaduvo Band";
  t.title = "Drunken Sailor";
  t.source = "sea shanty, traditional";
  t.key = "Ddor";
  t.barTicks = 2 * kTicksPerQuarter;
  t.unitTicks = kTicksPerQuarter / 2;
  t.tempo = 132;
  t.groove = Groove::March;
  t.bassProgram = 32;
  t.chordProgram = 25;
  const QString chords = "Dm Dm C C Dm Dm C Dm";
  t.parts['A'] = {"AA/A/AA/A/ | ADFA | GG/G/GG/G/ | GCEG | AA/A/AA/A/ | ABcd | cAGE | D2D2", chords};
  t.parts['B'] = {"A2A2 | ADFA | G2G2 | GCEG | A2A2 | ABcd | cAGE | D2D2", chords};
  t.sections = {
      {.parts = "AB", .lead = 21, .drums = 0},
      {.parts = "AB", .lead = 110, .doubling = 21, .drums = 1},
      {.parts = "AB", .lead = 72, .doubling = 21, .drums = 2},
      {.parts = "AB", .lead = 56, .doubling = 57, .transpose = 2, .drums = 2},
      {.parts = "AB", .lead = 21, .doubling = 110, .transpose = 2, .drums = 2},
      {.parts = "AB", .lead = 61, .doubling = 21, .transpose = 2, .drums = 2, .pad = true},
  };
  return t;
}

Tune Washerwoman() {
  Tune t;
  t.artist = "Ruzaduvo Band";
  t.title = "Irish Washerwoman";
  t.source = "jig, traditional";
  t.key = "G";
  t.barTicks = 3 * kTicksPerQuarter;
  t.unitTicks = kTicksPerQuarter / 2;
  t.tempo = 168;  // a dotted quarter at 112
  t.groove = Groove::Jig;
  t.bassProgram = 32;
  t.chordProgram = 25;
  t.parts['A'] = {"BGG DGG | BGB dcB | cAA EAA | cAc edc | BGG DGG | BGB dcB | cde fga | bgf g3",
                  "G G Am D7 G G C,D G"};
  t.parts['B'] = {"gdB GBd | gab gdB | aec Ace | aba gfe | dgg Bgg | cea ecA | cde fga | bgf g3",
                  "G G Am D G Am C,D G"};
  t.sections = {
      {.parts = "AABB", .lead = 110, .drums = 1},
      {.parts = "AABB", .lead = 73, .doubling = 110, .drums = 2},
      {.parts = "AB", .lead = 110, .doubling = 21, .drums = 2},
  };
  return t;
}

Tune AmazingGrace() {
  Tune t;
  t.artist = "Fifteen Two Orchestra";
  t.title = "Amazing Grace";
  t.source = "hymn tune \"New Britain\", traditional";
  t.key = "G";
  t.barTicks = 3 * kTicksPerQuarter;
  t.unitTicks = kTicksPerQuarter;
  t.tempo = 90;
  t.groove = Groove::Ballad;
  t.bassProgram = 32;
  t.chordProgram = 24;
  t.introBars = 1;
  const QString verse = "G2B/G/ | B2A | G2E | D2D | G2B/G/ | B2A | d3 | d2B | d3/2B/d/B/ | G2D | E3/2G/G/E/ | D2D | "
                        "G2B/G/ | B2A | G3 | ";
  const QString chords = "G G C G G G D D G G C G G D G G";
  t.parts['A'] = {verse + "z2D", chords};
  t.parts['E'] = {verse + "G3", chords};
  t.sections = {
      {.parts = "A", .lead = 75, .drums = 0, .bass = false},
      {.parts = "A", .lead = 48, .doubling = 42, .drums = 1, .pad = false},
      {.parts = "E", .lead = 73, .doubling = 48, .transpose = 2, .drums = 2, .pad = true},
  };
  return t;
}

}  // namespace

QList<Tune> FolkTunes() { return {DrunkenSailor(), Washerwoman(), AmazingGrace()}; }

}  // namespace ruzaduvo::assets
