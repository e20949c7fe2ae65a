#include "online/windows/world_windows.h"

#include "online/windows/champions_window.h"
#include "online/windows/submit_window.h"
#include "online/windows/world_rows.h"
#include "online/windows/world_stats_window.h"
#include "online/windows/world_top_ten_window.h"
#include "words/dialog_kit.h"
#include "words/dialog_messages.h"

namespace ruzaduvo::online {

void OpenWorldTopTen(WorldContext& ctx, bool recordsClosed, QWidget* parent) {
  if (recordsClosed) {
    ctx.tell(parent, dialogs::Word("World Top Ten Tournament is temporarily unavailable!", ctx.Language()));
    return;
  }
  const int last = ctx.view.lastMode;
  const bool cycleMode = last >= kModeAccountScore && last <= kModeAndroidScore;
  WorldTopTenWindow window(ctx, cycleMode ? last : kModeWindowsScore, parent);
  dialogs::RunModal(window);
}

void OpenChampions(WorldContext& ctx, bool lanGame, QWidget* parent) {
  if (ctx.GraphicStyle()) {
    WorldTopTenWindow window(ctx, lanGame ? kModeNetGames : kModeLocalGames, parent);
    dialogs::RunModal(window);
  } else {
    ChampionsWindow window(ctx, lanGame, parent);
    dialogs::RunModal(window);
  }
}

void OpenWorldStats(WorldContext& ctx, QWidget* parent) {
  WorldStatsWindow window(ctx, parent);
  dialogs::RunModal(window);
}

void SubmitCycleResult(WorldContext& ctx, int scoreAll, QWidget* parent) {
  SubmitWindow window(ctx, scoreAll, parent);
  dialogs::RunModal(window);
}

}  // namespace ruzaduvo::online
