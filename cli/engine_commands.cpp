// count, value, discard, play, score-play and simulate: the engine's hand
// calculator, advisors and game simulator.
#include <chrono>
#include <cmath>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

#include "card_text.h"
#include "command_line.h"
#include "commands.h"
#include "engine/computer_player.h"
#include "engine/deck.h"
#include "engine/game_state.h"
#include "engine/hand_count.h"
#include "engine/play_score.h"
#include "engine/show_count.h"
#include "engine/simulation.h"
#include "json_text.h"

namespace ruzaduvo::cli {

using namespace engine;

namespace {

// A list of cards as the engine keeps one: slots 1.. with ranks and values.
struct CardList {
  CardRow cards{};
  ByteRow ranks{}, values{};
  int size = 0;

  CardList() {
    for (int slot = 1; slot <= kListSlots; ++slot) ClearSlot(cards, ranks, values, slot);
  }
  void Add(CardCode card) { PutCard(cards, ranks, values, ++size, card); }
  // The order in which the game holds a hand: by suit, then rank.
  void SortAsHeld() { SortCards(cards, ranks, values, kEmptyChar, SortOrder::BySuitThenRank); }
};

// Parses cards, refusing unknown and repeated ones (also across lists that
// share `seen`).
CardList ParseCards(const std::vector<std::string>& words, std::set<std::pair<char, char>>& seen) {
  CardList list;
  for (const std::string& word : words) {
    auto card = ParseCard(word);
    if (!card) throw UsageError("unknown card \"" + word + "\" (write rank A, 2..10, J, Q, K and suit H, D, C, S)");
    if (!seen.insert({card->rank, card->suit}).second) throw UsageError("card " + CardText(*card) + " is given twice");
    list.Add(*card);
  }
  return list;
}

void RequireCount(const CardList& list, int expected, const std::string& what) {
  if (list.size != expected)
    throw UsageError(what + " needs exactly " + std::to_string(expected) + " cards, not " + std::to_string(list.size));
}

int Variant(const CommandLine& line) { return static_cast<int>(line.Integer("variant", 5, 7)); }

RuleSet Rules(const CommandLine& line) {
  const std::string text = line.ValueOr("rules", "game");
  if (text == "game") return RuleSet::Game;
  if (text == "standard") return RuleSet::Standard;
  throw UsageError("--rules must be standard or game, not \"" + text + "\"");
}

const char* RulesName(RuleSet rules) { return rules == RuleSet::Standard ? "standard" : "game"; }

ComputerKind Computer(const CommandLine& line, const std::string& option) {
  const std::string text = line.ValueOr(option, "standard");
  if (text == "standard") return ComputerKind::Standard;
  if (text == "expert") return ComputerKind::Expert;
  throw UsageError("--" + option + " must be standard or expert, not \"" + text + "\"");
}

const char* ComputerName(ComputerKind kind) { return kind == ComputerKind::Expert ? "expert" : "standard"; }

// The 95 % Wilson score interval of a share of wins.
std::string WilsonInterval(int wins, int games) {
  constexpr double z = 1.959963984540054;
  const double n = games, p = wins / n, z2 = z * z;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  std::string text = "[";
  text += Fixed(centre - half, 4);
  text += ',';
  text += Fixed(centre + half, 4);
  text += ']';
  return text;
}

int RunCount(const Words& args) {
  CommandLine line(args, {"crib"}, {"variant", "starter", "rules"});
  const int variant = Variant(line);
  const RuleSet rules = Rules(line);
  const bool crib = line.Has("crib");
  std::set<std::pair<char, char>> seen;
  CardList starterList = ParseCards({line.Value("starter")}, seen);
  CardList hand = ParseCards(line.Plain(), seen);
  RequireCount(hand, crib ? 4 : variant - 2, crib ? "a crib" : "a hand of the " + std::to_string(variant) + "-card game");

  ShowBreakdown breakdown;
  const ShowScore show =
      ScoreShow(hand.cards, hand.ranks, hand.values, hand.size, starterList.cards[1], crib, variant, rules, &breakdown);
  std::cout << "{\"points\":" << show.points << ",\"value\":" << ValuationText(show.value)
            << ",\"fifteens\":" << int(breakdown[kFifteens]) << ",\"pairs\":" << int(breakdown[kPairs])
            << ",\"threes\":" << int(breakdown[kThrees]) << ",\"fours\":" << int(breakdown[kFours])
            << ",\"runs\":" << int(breakdown[kRuns]) << ",\"flush\":" << int(breakdown[kFlush])
            << ",\"jack\":" << int(breakdown[kJack]) << "}\n";
  return 0;
}

int RunValue(const Words& args) {
  CommandLine line(args, {}, {"variant"});
  const int variant = Variant(line);
  std::set<std::pair<char, char>> seen;
  CardList kept = ParseCards(line.Plain(), seen);
  RequireCount(kept, variant - 2, "the kept cards of the " + std::to_string(variant) + "-card game");
  const Valuation value = CountHandUnits(kept.size, kept.cards, kept.ranks, kept.values, false, variant, nullptr);
  std::cout << "{\"value\":" << ValuationText(value) << "}\n";
  return 0;
}

int RunDiscard(const Words& args) {
  CommandLine line(args, {}, {"variant"});
  const int variant = Variant(line);
  std::set<std::pair<char, char>> seen;
  CardList hand = ParseCards(line.Plain(), seen);
  RequireCount(hand, variant, "a hand of the " + std::to_string(variant) + "-card game");
  hand.SortAsHeld();
  const DiscardChoice choice = ChooseDiscard(hand.cards, hand.ranks, hand.values, variant);
  std::cout << "{\"discard\":[" << Quoted(CardText(hand.cards[choice.first])) << ","
            << Quoted(CardText(hand.cards[choice.second])) << "],\"score\":" << ValuationText(choice.score)
            << "}\n";
  return 0;
}

CardList ParseSeries(const std::vector<std::string>& words, std::set<std::pair<char, char>>& seen, int maxCards) {
  CardList series = ParseCards(words, seen);
  if (series.size > maxCards)
    throw UsageError("a series holds at most " + std::to_string(maxCards) + " cards here, not " +
                     std::to_string(series.size));
  if (SeriesCount(series.cards, series.values) > 31)
    throw UsageError("the series counts " + std::to_string(SeriesCount(series.cards, series.values)) +
                     ", over 31");
  return series;
}

int RunPlay(const Words& args) {
  CommandLine line(args, {}, {"hand", "series"});
  if (!line.Plain().empty()) throw UsageError("unexpected argument \"" + line.Plain().front() + "\"");
  std::set<std::pair<char, char>> seen;
  CardList hand = ParseCards(SplitList(line.Value("hand")), seen);
  if (hand.size < 1 || hand.size > 7)
    throw UsageError("a hand in the play holds 1 to 7 cards, not " + std::to_string(hand.size));
  CardList series = ParseSeries(SplitList(line.ValueOr("series", "")), seen, 9);
  hand.SortAsHeld();
  const int slot = ChoosePlay(hand.cards, hand.ranks, hand.values, series.cards, series.ranks, series.values);
  std::cout << "{\"card\":" << (slot == 0 ? std::string("null") : Quoted(CardText(hand.cards[slot]))) << "}\n";
  return 0;
}

int RunScorePlay(const Words& args) {
  CommandLine line(args, {}, {});
  std::set<std::pair<char, char>> seen;
  CardList series = ParseSeries(line.Plain(), seen, kSortedSlots);
  if (series.size == 0) throw UsageError("score-play needs the cards of the series in play order");
  const PlayScore score = ScorePlay(series.cards, series.ranks, series.values);
  std::cout << "{\"points\":" << score.points << ",\"kinds\":[";
  bool first = true;
  for (int e = kPlayFifteen; e <= kPlayThirtyOne; ++e) {
    if (!score.set.Has(e)) continue;
    std::cout << (first ? "" : ",") << Quoted(PlayElementWord(e));
    first = false;
  }
  std::cout << "]}\n";
  return 0;
}

int RunSimulate(const Words& args) {
  CommandLine line(args, {}, {"variant", "games", "seed", "rules", "seat1", "seat2"});
  if (!line.Plain().empty()) throw UsageError("unexpected argument \"" + line.Plain().front() + "\"");
  SimulationSetup setup;
  setup.cardsPerHand = Variant(line);
  setup.rules = Rules(line);
  setup.computer[1] = Computer(line, "seat1");
  setup.computer[2] = Computer(line, "seat2");
  const int games = static_cast<int>(line.Integer("games", 1, 100000000));
  const std::uint32_t seed = line.Has("seed") ? static_cast<std::uint32_t>(line.Integer("seed", 0, 4294967295LL))
                                              : std::random_device{}();
  TableView silent;
  const auto begin = std::chrono::steady_clock::now();
  const SimulationResult r = SimulateGames(setup, games, seed, silent);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  if (r.gamesNotFinished || r.gamesWithBadEnd) {
    std::cerr << "ruzaduvo-cli: " << r.gamesNotFinished << " games did not finish and " << r.gamesWithBadEnd
              << " ended without exactly one winner\n";
    return 1;
  }
  const double deals = r.deals > 0 ? static_cast<double>(r.deals) : 1.0;
  std::cout << "{\"games\":" << r.games << ",\"deals\":" << r.deals << ",\"wins\":[" << r.wins[1] << ","
            << r.wins[2] << "],\"avg_points_per_deal\":{\"play\":" << Fixed(r.points.play / deals, 4)
            << ",\"hands\":" << Fixed(r.points.hands / deals, 4) << ",\"crib\":" << Fixed(r.points.crib / deals, 4)
            << ",\"opening\":" << Fixed(r.points.opening / deals, 4)
            << ",\"heels\":" << Fixed(r.points.heels / deals, 4)
            << "},\"games_per_second\":" << Fixed(seconds > 0 ? r.games / seconds : 0.0, 1)
            << ",\"rules\":" << Quoted(RulesName(setup.rules)) << ",\"seats\":["
            << Quoted(ComputerName(setup.computer[1])) << "," << Quoted(ComputerName(setup.computer[2]))
            << "],\"win_rate\":[" << Fixed(static_cast<double>(r.wins[1]) / r.games, 4) << ","
            << Fixed(static_cast<double>(r.wins[2]) / r.games, 4) << "],\"win_rate_95\":["
            << WilsonInterval(r.wins[1], r.games) << "," << WilsonInterval(r.wins[2], r.games) << "]}\n";
  return 0;
}

}  // namespace

const std::vector<Command>& EngineCommands() {
  static const std::vector<Command> commands = {
      {"count", "count --variant V [--crib] [--rules standard|game] --starter CARD CARD...", RunCount},
      {"value", "value --variant V CARD...", RunValue},
      {"discard", "discard --variant V CARD...", RunDiscard},
      {"play", "play --hand CARDS [--series CARDS]   (comma-separated, series in play order)", RunPlay},
      {"score-play", "score-play CARD...   (in play order)", RunScorePlay},
      {"simulate",
       "simulate --variant V --games N [--seed S] [--rules standard|game] [--seat1 standard|expert] "
       "[--seat2 standard|expert]",
       RunSimulate},
  };
  return commands;
}

}  // namespace ruzaduvo::cli
