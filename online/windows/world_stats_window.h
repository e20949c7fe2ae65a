// The statistics window ("Statistics", "WORLD STATS"): the world counters of
// the game read from the statistics service, and "I like this game!", which
// a player may press once (the settings keep that it was pressed).
#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "online/windows/world_context.h"

class QLabel;
class QPushButton;

namespace ruzaduvo::online {

inline constexpr int kStatRows = 10;

class WorldStatsWindow : public QDialog {
 public:
  WorldStatsWindow(WorldContext& ctx, QWidget* parent = nullptr);

  // Reads the statistics again.
  void Load();
  // The value of row 1..10.
  QLabel* Value(int row) const { return values_.at(row - 1); }
  QPushButton* LikeButton() const { return like_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  void Like();
  // The name the like is sent under: the local nick, or, while that is still
  // "Incognito" (or not a name the check accepts), one the player types.
  // Nothing when the player cancels.
  std::optional<std::string> NameForLike();

  WorldContext& ctx_;
  std::array<QLabel*, kStatRows> values_{};
  bool read_ = false;
  int likes_ = 0;
  QPushButton* like_;
  QPushButton* ok_;
};

}  // namespace ruzaduvo::online
