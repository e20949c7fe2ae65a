#include "table/sound/show_count_voice.h"

#include "table/sound/sound.h"

namespace ruzaduvo::table {

ShowCountVoice::ShowCountVoice(int delayMs) {
  speak = [](const std::vector<words::CadencePiece>& pieces, int languageIndex) {
    return SpeakCadence(pieces, languageIndex, false);
  };
  timer_.setSingleShot(true);
  timer_.setInterval(delayMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (SoundSwitch() && speak) speak(pieces_, language_);
    pieces_.clear();
  });
}

void ShowCountVoice::Say(const engine::ShowBreakdown& breakdown, words::Language language) {
  Cancel();
  if (!SoundSwitch()) return;
  pieces_ = words::SpokenCadence(breakdown, language);
  language_ = language.Index();
  timer_.start();
}

void ShowCountVoice::Cancel() {
  timer_.stop();
  pieces_.clear();
}

}  // namespace ruzaduvo::table
