// The pictures of the chat and the news in the graphics pack: the two
// turning beacons of the menu ("GSirenaB" news, "GSirenaR" chat), the shelf
// they stand on at the larger sizes with its two icons, the chat window's
// icon and the badge of a new message.
#pragma once

#include <QList>

#include "picture_set.h"

namespace ruzaduvo::assets {

// "GSirenaB", "GSirenaR" (animated, 30 x 40), "GPolkaNw" (220 x 125),
// "GNews072", "GChat072", "GChat048", "GNew" (24 x 12).
QList<Picture> ChatPictures();

}  // namespace ruzaduvo::assets
