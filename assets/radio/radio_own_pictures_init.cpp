#include "radio_own_pictures.h"

#include <QtCore/qglobal.h>

static void InitResource() { Q_INIT_RESOURCE(ruzaduvo_radio_own_pictures); }

namespace ruzaduvo::assets {

void InitRadioOwnPictures() {
  static const bool done = (InitResource(), true);
  (void)done;
}

}  // namespace ruzaduvo::assets
