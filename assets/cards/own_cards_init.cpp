#include "own_cards.h"

#include <QtCore/qglobal.h>

static void InitResource() { Q_INIT_RESOURCE(ruzaduvo_own_cards); }

namespace ruzaduvo::assets {

void InitOwnCards() {
  static const bool done = (InitResource(), true);
  (void)done;
}

}  // namespace ruzaduvo::assets
