// Says the count of each show aloud ("fifteen two, fifteen four, and a pair
// is six") from the voice pack while the sound switch is on.
#pragma once

#include <QTimer>
#include <functional>
#include <vector>

#include "engine/hand_count.h"
#include "words/show_cadence.h"

namespace ruzaduvo::table {

class ShowCountVoice {
 public:
  // The count is said delayMs after the show, when the show's own effect has
  // played (a new sound cuts the running one).
  explicit ShowCountVoice(int delayMs = 750);

  // Schedules the count of a show in the language; a show that comes before
  // the last one was said replaces it. Nothing is scheduled while the sound
  // switch is off, and nothing is said if it is off when the time comes.
  void Say(const engine::ShowBreakdown& breakdown, words::Language language);
  void Cancel();
  bool Pending() const { return timer_.isActive(); }

  // Says the pieces; SpeakCadence unless replaced (tests).
  std::function<bool(const std::vector<words::CadencePiece>&, int languageIndex)> speak;

 private:
  QTimer timer_;
  std::vector<words::CadencePiece> pieces_;
  int language_ = 0;
};

}  // namespace ruzaduvo::table
