// GameState: the one set of game variables that the deal cycle, the counting,
// the computer player, the window and the network code read and write.
// Arrays are 1-based (index 0 unused) like every slot and seat that crosses an
// interface, a file or the wire.
#pragma once

#include <array>
#include <string>

#include "card.h"
#include "hand_count.h"
#include "options.h"

namespace ruzaduvo::engine {

// Where the deal stands.
enum Stage : int {
  kStageSeat1Discards = 1,
  kStageSeat2Discards = 2,
  kStageCribComplete = 3,
  kStagePoneShow = 4,
  kStageDealerShow = 5,
  kStageCribShow = 6,
  kStageDealOver = 7,
  kStageGameOver = 8,
  kStageResultShown = 9,
  kStageSeat1Plays = 11,
  kStageSeat2Plays = 12,
};

// Which records a game belongs to.
enum PlayerSlotKind : int {
  kSlotNewPlayer = 6,
  kSlotAccount = 7,
  kSlotTournament = 8,
};

// How the table is played: against the computer, as either machine of a LAN
// game, or at a seat of a tournament table.
enum class TableMode { Local, LanHost, LanGuest, TourSeat1, TourSeat2 };

constexpr int GameTarget(int cardsPerHand) {
  return cardsPerHand == 5 ? 61 : cardsPerHand == 7 ? 151 : 121;
}

struct GameState {
  int CardsPerHand = 6;

  CardRow DeckCards{};
  ByteRow DeckRanks{}, DeckValues{};

  std::array<CardRow, kSeats + 1> HandCards{};
  std::array<ByteRow, kSeats + 1> HandRanks{}, HandValues{};
  std::array<int, kSeats + 1> HandCount{};

  CardRow CribCards{};
  ByteRow CribRanks{}, CribValues{};

  CardCode Starter;
  int StarterRank = 0, StarterValue = 0;

  CardRow PlayCards{};
  ByteRow PlayRanks{}, PlayValues{};
  ByteRow PlayOwners{};
  int PlayNext = 1;

  int Stage = 0;
  int DealPhase = 0;
  int DiscardStep = 1;
  int Pone = 1, Dealer = 2;
  std::array<bool, 3> IsDealer{};
  bool LastWasSkip = false;
  bool PlayOver = false;
  CardCode SavedDiscard;

  std::array<int, 3> Score{};
  std::array<int, 3> DealPoints{};
  std::array<int, 3> HandPoints{};
  std::array<int, 3> CribPoints{};
  ShowBreakdown LastBreakdown;  // the breakdown of the last show, for the panel

  int DealNo = 0;
  int KonNo = 1;
  double PlayerRating = 0.0;
  int ScoreBeg = 0;
  int GameDiff = 0;
  int ScoreAll = 0;
  bool GameOver = false;
  bool TableActive = false;
  bool RevealOpponent = false;
  std::array<std::string, 3> PlayerNames{"", "PC", ""};
  int PlayerSlot = 1;

  // A game against the computer may count by the standard rules and give a
  // seat to the expert computer; network games ignore both.
  RuleSet Rules = RuleSet::Game;
  std::array<ComputerKind, 3> Computer{};  // by seat

  // Network state the steps consult.
  TableMode Mode = TableMode::Local;
  bool GuestWaiting = false;      // a LAN guest that has not yet received the first deal
  bool GuestFirstDeal = false;    // the deal just received is the first of the game

  int Target() const { return GameTarget(CardsPerHand); }
  int RunningCount() const;
  bool IsNetwork() const { return Mode != TableMode::Local; }
  RuleSet CountingRules() const { return IsNetwork() ? RuleSet::Game : Rules; }
  ComputerKind ComputerFor(int seat) const {
    return IsNetwork() || seat < 1 || seat > 2 ? ComputerKind::Standard : Computer[seat];
  }
  bool IsTournament() const { return Mode == TableMode::TourSeat1 || Mode == TableMode::TourSeat2; }
  // The machine that drives the shared steps (opening, starter, shows, next
  // deal): the computer game, the LAN host or tournament seat 1.
  bool LeadsSharedSteps() const {
    return Mode == TableMode::Local || Mode == TableMode::LanHost || Mode == TableMode::TourSeat1;
  }
};

}  // namespace ruzaduvo::engine
