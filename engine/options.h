// How a game against the computer may differ from the game's own: the rules the
// hands and the crib are counted by, and which computer moves a seat. LAN and
// tournament games always count by the game's rules with the plain computer.
#pragma once

namespace ruzaduvo::engine {

// Game: the game's own counting. Standard: a hand's flush is made by the hand's
// cards alone (the starter of the same suit adds one), the crib's only together
// with the starter, and the jack of the starter's suit scores in the crib too.
enum class RuleSet { Game, Standard };

// Standard: the game's own deterministic one-ply computer. Expert: weighs every
// starter and whose crib it feeds, and looks ahead through the play.
enum class ComputerKind { Standard, Expert };

}  // namespace ruzaduvo::engine
