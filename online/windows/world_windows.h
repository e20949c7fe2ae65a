// The main menu's and the game's ways into the world windows. Each opens its
// window modally and returns when the player closes it.
#pragma once

#include "online/windows/world_context.h"

class QWidget;

namespace ruzaduvo::online {

// The world top ten viewer, in the last mode used when that was 2, 3 or 4,
// else in mode 3. While the service directory closes the records service
// only a message is shown.
void OpenWorldTopTen(WorldContext& ctx, bool recordsClosed, QWidget* parent);

// The main menu's "Top Ten": the Champions window in the classic dialog
// styles, the viewer in mode 6 (7 after a LAN game) in the graphic one.
void OpenChampions(WorldContext& ctx, bool lanGame, QWidget* parent);

// The statistics window.
void OpenWorldStats(WorldContext& ctx, QWidget* parent);

// At the end of a cycle of games with the computer: offers the cycle's
// score to the world top ten.
void SubmitCycleResult(WorldContext& ctx, int scoreAll, QWidget* parent);

}  // namespace ruzaduvo::online
