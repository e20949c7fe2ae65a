// The band's own tune.
#include "tune.h"

namespace ruzaduvo::assets {

QList<Tune> OwnTunes() {
  Tune reel;
  reel.artist = "Ruzaduvo Band";
  reel.title = "Morning Reel";
  reel.source = "our own";
  reel.key = "D";
  reel.barTicks = 4 * kTicksPerQuarter;
  reel.unitTicks = kTicksPerQuarter / 2;
  reel.tempo = 184;
  reel.groove = Groove::Reel;
  reel.bassProgram = 32;
  reel.chordProgram = 25;
  reel.parts['A'] = {"d2AF DFAF | GBdB AFDF | E2GE CEGE | FAdf edcA | d2AF DFAF | GBdB AFDF | EFGA Bcde | f2d2 d4",
                     "D G,D A7 D,A7 D G,D Em,A7 D"};
  reel.parts['B'] = {"fgaf gefd | edcA B2AG | FGAB AFDF | ECEG ABcA | fgaf gefd | edcA B2AG | FGAF EDCE | D2F2 D4",
                     "D A7,G D A7 D A7,G D,A7 D"};
  reel.sections = {
      {.parts = "AABB", .lead = 110, .drums = 1},
      {.parts = "AABB", .lead = 73, .doubling = 21, .drums = 2},
  };
  return {reel};
}

}  // namespace ruzaduvo::assets
