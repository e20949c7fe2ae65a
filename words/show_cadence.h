// The count of a show as players say it aloud ("Fifteen two, fifteen four, a
// pair is six, and a run of three is nine"), made from the engine's breakdown
// in each of the ten languages.
#pragma once

#include <string>

#include "engine/hand_count.h"
#include "words/word_tables.h"

namespace ruzaduvo::words {

// Each fifteen, then the pairs, pairs royal, runs, the flush and the jack,
// every one followed by the running total; the last joined by the language's
// "and". A show of no points says so.
std::string ShowCadence(const engine::ShowBreakdown& breakdown, Language language);

}  // namespace ruzaduvo::words
