#pragma once

#include <QString>
#include <QStringList>

namespace ruzaduvo::assets {

struct SpokenName {
  QString resource;  // e.g. Bu2JVoiceRus
  QString voice;     // espeak-ng voice
  QString text;
  int speed = 140;       // words per minute
  double marginMs = 40;  // silence kept before and after the words
};

// Every card (and the three jokers) in the ten languages.
QList<SpokenName> SpokenCardNames();

// The pieces the show's count is spoken from (words/show_cadence.h): for each
// language every piece of CadenceVocabulary, named by CadenceResourceName
// ("Cad" + piece id + "Voice" + language code, e.g. CadN15VoiceEng).
QList<SpokenName> SpokenCadencePieces();

}  // namespace ruzaduvo::assets
