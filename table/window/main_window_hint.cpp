// The main window's hints: what the expert computer would do in the player's
// place, shown over the table without playing anything.
#include "table/window/game_hint.h"
#include "table/window/main_window.h"
#include "table/window/ui_words.h"
#include "words/game_choice_texts.h"

namespace ruzaduvo::table {
namespace {

QString ChoiceWord(words::ChoiceText text) { return Utf8(words::Text(text, UiLanguage())); }

QString HintText(const GameHint& hint) {
  using words::ChoiceText;
  switch (hint.kind) {
    case GameHint::Kind::LayAway: return ChoiceWord(ChoiceText::HintLayAway);
    case GameHint::Kind::Play: return ChoiceWord(ChoiceText::HintPlay);
    case GameHint::Kind::Go: return ChoiceWord(ChoiceText::HintGo);
    case GameHint::Kind::Shows: {
      QStringList parts;
      if (hint.handPoints >= 0) parts << ChoiceWord(ChoiceText::HintHand).arg(hint.handPoints);
      if (hint.cribPoints >= 0) parts << ChoiceWord(ChoiceText::HintCrib).arg(hint.cribPoints);
      return parts.join(QStringLiteral(", "));
    }
    case GameHint::Kind::None: break;
  }
  return ChoiceWord(ChoiceText::HintNone);
}

}  // namespace

bool TForm1::HintAvailable() const {
  return !menuShowing_ && !introShowing_ && state_.TableActive && !state_.GameOver && !state_.IsNetwork();
}

void TForm1::HintClick() {
  if (!HintAvailable() || Busy()) return;
  const GameHint hint = HintFor(state_);
  if (hint.kind == GameHint::Kind::LayAway || hint.kind == GameHint::Kind::Play)
    painter_.OutlineHandCards(2, hint.marked);
  painter_.SayBubble(2, HintText(hint), 'g');
}

}  // namespace ruzaduvo::table
