// The program's own sounds (effects and the menu melody), compiled in under
// ":/own/<name>".
#pragma once

namespace ruzaduvo::assets {

void InitOwnSounds();

}  // namespace ruzaduvo::assets
