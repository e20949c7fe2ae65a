#include "own_sounds.h"

#include <QtCore/qglobal.h>

static void InitResource() { Q_INIT_RESOURCE(ruzaduvo_own_sounds); }

namespace ruzaduvo::assets {

void InitOwnSounds() {
  static const bool done = (InitResource(), true);
  (void)done;
}

}  // namespace ruzaduvo::assets
