// Turns a tune into a MIDI file: the melody over a bass, chords and drums
// in the tune's groove, after a short introduction and with a held last
// chord.
#pragma once

#include <QByteArray>
#include <QString>

#include "tune.h"

namespace ruzaduvo::assets {

struct Arrangement {
  QByteArray midi;
  double seconds = 0;  // from the first note to the end of the last chord
};

// False with a reason when the tune's text does not parse or a part's
// melody does not fill its bars.
bool Arrange(const Tune& tune, Arrangement* arrangement, QString* error);

}  // namespace ruzaduvo::assets
