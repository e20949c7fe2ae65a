// The program's own radio pictures ("GRadioA" and the lamps "GRadioB",
// "GRadioR", "GRadioG"), compiled in under ":/own/<name>". The program calls
// this once before the menu's radio picture is drawn.
#pragma once

namespace ruzaduvo::assets {

void InitRadioOwnPictures();

}  // namespace ruzaduvo::assets
