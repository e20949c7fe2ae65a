#include "online/windows/world_windows.h"

#include <QPushButton>
#include <QTimer>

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
  // Nobody at the screen: the result is sent as a player would send it,
  // before the window closes itself.
  if (dialogs::Unattended())
    QTimer::singleShot(200, &window, [&window] {
      if (window.SendButton()->isEnabled()) window.SendButton()->click();
    });
  dialogs::RunModal(window, 1200);
}

}  // namespace ruzaduvo::online
