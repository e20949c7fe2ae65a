// The program's own card faces, backs and table background, compiled in
// under ":/own/<name>".
#pragma once

namespace ruzaduvo::assets {

// Makes sure the compiled-in card artwork is registered (safe to call often).
void InitOwnCards();

}  // namespace ruzaduvo::assets
