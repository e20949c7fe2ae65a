#pragma once

#include <QByteArray>

namespace ruzaduvo::assets {

// The menu melody: "Greensleeves" (traditional), flute over a nylon guitar,
// as a standard MIDI file (format 1).
QByteArray MenuMelody();

}  // namespace ruzaduvo::assets
