#pragma once

#include <QString>
#include <QStringList>

namespace ruzaduvo::assets {

struct SpokenName {
  QString resource;  // e.g. Bu2JVoiceRus
  QString voice;     // espeak-ng voice
  QString text;
};

// Every card (and the three jokers) in the ten languages.
QList<SpokenName> SpokenCardNames();

}  // namespace ruzaduvo::assets
