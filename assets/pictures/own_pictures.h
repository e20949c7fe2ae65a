// The program's own pictures, compiled in under ":/own/<name>".
#pragma once

namespace ruzaduvo::assets {

// Makes sure the compiled-in pictures are registered (safe to call often).
void InitOwnPictures();

}  // namespace ruzaduvo::assets
