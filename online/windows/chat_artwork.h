// The chat's and the news' pictures from the graphics pack: the two beacons
// of the menu, the shelf they stand on with its icons, the chat window's
// icon and the badge of a new message. The pack is opened for one load and
// what it gave is kept until the next load; a picture it lacks stays null
// (the beacons' animations empty) and is drawn without.
#pragma once

#include <QByteArray>
#include <QImage>
#include <filesystem>

#include "packs/pack_files.h"

namespace ruzaduvo::online {

struct ChatArtwork {
  QByteArray newsSiren;  // "GSirenaB", an animated GIF
  QByteArray chatSiren;  // "GSirenaR"
  QImage shelf;          // "GPolkaNw", 220 x 125
  QImage newsIcon;       // "GNews072"
  QImage chatIcon;       // "GChat072"
  QImage windowIcon;     // "GChat048"
  QImage newBadge;       // "GNew"
};


ChatArtwork LoadChatArtwork(const packs::PackFolders& folders);

}  // namespace ruzaduvo::online
