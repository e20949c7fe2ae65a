// The texts of the choices for games against the computer (which computer,
// which counting rules) and of the hints, in the ten languages. They are not
// among the stored word tables, whose order is fixed.
#pragma once

#include <string_view>

#include "words/word_tables.h"

namespace ruzaduvo::words {

enum class ChoiceText {
  ComputerGroup,     // the options' group of the two computers
  StandardComputer,
  ExpertComputer,
  RulesGroup,        // the options' group of the two rule sets
  GameRules,
  StandardRules,
  Hint,              // the menu item
  HintLayAway,       // the two outlined cards go to the crib
  HintPlay,          // the outlined card is the one to lay
  HintGo,            // no card fits
  HintHand,          // "%1": the points of the player's hand
  HintCrib,          // "%1": the points of the crib
  HintNone,          // nothing to advise at this moment
};

std::string_view Text(ChoiceText text, Language language);

}  // namespace ruzaduvo::words
