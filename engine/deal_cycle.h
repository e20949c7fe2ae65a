// The deal cycle: the step routines that carry a game of cribbage from the
// first shuffle to the result. The same routine runs for a move of the local
// player, a move of the computer and a move replayed from the other machine;
// the announce flag says whether the step is also sent to the peer.
#pragma once

#include <functional>
#include <random>

#include "game_state.h"
#include "table_view.h"

namespace ruzaduvo::engine {

class TextBuffer;

// Points scored in the current deal by both seats together, by source.
struct DealTally {
  int opening = 0;
  int heels = 0;
  int play = 0;
  int hands = 0;
  int crib = 0;
};

class DealCycle {
 public:
  // The view and words must outlive the cycle; the link may be null (a game
  // against the computer announces nothing).
  DealCycle(GameState& state, TableView& view, const WordLookup& words, PeerLink* link = nullptr);

  // Replaces the clock-seeded shuffle, for replayable games.
  void SeedShuffle(std::uint32_t seed) { rng_.seed(seed); }
  // Replaces the shuffle itself (tests stack the deck with it).
  void SetDeckSource(std::function<void(GameState&)> source) { deckSource_ = std::move(source); }
  void SetPeerLink(PeerLink* link) { link_ = link; }

  // The step routines. Each checks that the game stands where the step may run
  // and returns false, changing nothing, when it does not.
  void StartDeal(bool continuing);
  bool OpeningPress(bool announce);
  bool DiscardToCrib(int seat, int slot, bool announce);
  bool TurnStarter(bool announce);
  bool PlayCard(int seat, int slot, bool isPass, bool announce);
  bool ShowHandPone(bool announce);
  bool ShowHandDealer(bool announce);
  bool ShowCrib(bool announce);
  bool NextDeal();
  bool ResultStep();

  // The local player's inputs: the action button and a left click on a card of
  // the bottom hand.
  void PressAction();
  void ClickOwnCard(int slot);

  // One move of the computer for a seat, as the table timer makes it.
  void ComputerMove(int seat);
  // The table timer's tick: the computer's move for seat 1 in a local game.
  void TimerTick();

  // Whether a card of this value fits on the running count.
  bool CardFits(int value) const { return state_.RunningCount() + value <= 31; }
  bool AnyCardFits(int seat) const;

  const DealTally& Tally() const { return tally_; }
  const GameState& State() const { return state_; }

 private:
  void Announce(std::string_view word);
  void AppendRole(TextBuffer& word) const;
  void SendDeal();
  void Deal();
  void ChoosePone();
  void ResetDeal();
  void RedrawHand(int seat, bool faceUp);
  void RedrawBoard(int seat, bool initial = false);
  void Score(int seat, int points);
  void SayPoints(int seat, std::string_view word, int points, BubbleColour colour);
  void SayName(int seat);
  bool CheckEndGame();
  void EndGame();
  void ReturnPlayedCards();
  int CountShow(int seat);
  void AfterShowPause();
  bool ShowHand(int stage, bool announce);
  bool PlayOneCard(int seat, int slot);
  void Pass(int seat);
  void AfterPlay();
  std::string_view W(std::string_view english) const { return words_.Word(english); }

  GameState& state_;
  TableView& view_;
  const WordLookup& words_;
  PeerLink* link_;
  std::mt19937 rng_;
  std::function<void(GameState&)> deckSource_;
  DealTally tally_;
  std::array<bool, 3> handShown_{};  // the seat's hand has been counted this deal
  bool cribShown_ = false;
};

}  // namespace ruzaduvo::engine
