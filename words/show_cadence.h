// The count of a show as players say it aloud ("Fifteen two, fifteen four, a
// pair is six, and a run of three is nine"), made from the engine's breakdown
// in each of the ten languages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/hand_count.h"
#include "words/word_tables.h"

namespace ruzaduvo::words {

// Each fifteen, then the pairs, pairs royal, runs, the flush and the jack,
// every one followed by the running total; the last joined by the language's
// "and". A show of no points says so.
std::string ShowCadence(const engine::ShowBreakdown& breakdown, Language language);

// One spoken piece of a cadence. The phrases are cut at their numbers, so a
// cadence is said as a row of short recordings: "fifteen ", "two", pause,
// "fifteen ", "four", pause, "and ", "a pair is ", "six".
//   id "N00".."N29"   a number (a running total or how many runs)
//   id "K03".."K06"   a run's or flush's length where the language says it
//                     differently from the number (Russian "трёх", Czech "tří")
//   id <key><letter>  the fixed words of a phrase: the key names the phrase
//                     (Fifteen, Pair, Pairs2, Pairs3, Royal, DRoyal, Run, Run2,
//                     Run3, Run4, Runs, Flush, Nob, And, None) and the letter
//                     counts the stretches between its numbers from A, empty
//                     ones included ("a run of %k is %t": RunA "a run of ",
//                     RunB " is ")
//   empty id          a pause: the separator between two scores, or a
//                     stretch of punctuation only (Russian " — ")
// A number above 29 (a six-card show) gets an id the voice pack lacks.
struct CadencePiece {
  std::string id;
  std::string text;  // UTF-8, lower case as it stands inside the cadence
  bool operator==(const CadencePiece&) const = default;
};

// The cadence as pieces; their texts joined, with the first letter in
// capitals, make ShowCadence.
std::vector<CadencePiece> SpokenCadence(const engine::ShowBreakdown& breakdown, Language language);

// Every piece a cadence in the language can use (each id once): the fixed
// words of all phrases, the numbers 0..29 and the lengths that differ. The
// voice generator records these.
std::vector<CadencePiece> CadenceVocabulary(Language language);

// The language codes of the voice pack's recordings. Unlike picture codes,
// Japanese and Korean have their own.
inline constexpr WordTable kVoiceCode = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"};

// A piece's recording in the voice pack: "Cad" + id + "Voice" + voice code,
// e.g. CadN15VoiceEng, CadRunAVoiceRus, CadK04VoiceCze. Empty for a pause.
std::string CadenceResourceName(std::string_view pieceId, Language language);

}  // namespace ruzaduvo::words
