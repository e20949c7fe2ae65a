// The engine's three outward interfaces: the presentation it draws and sounds
// through, the link that announces this machine's moves to a peer, and the
// word lookup that gives it the texts of the current language.
//
// Every method of TableView has an empty default, so the class itself is the
// silent presentation used by the simulator.
#pragma once

#include <string_view>

#include "card.h"
#include "hand_count.h"

namespace ruzaduvo::engine {

enum class BubbleColour : char {
  Blue = 'b',    // points scored in the play
  Green = 'g',   // the hand's count
  Red = 'r',     // prompts to the player
  Yellow = 'y',  // a player's name and neutral remarks
  Violet = 'o',  // the crib's count
};

// The middle field of a score panel.
enum class StarKind : int { YellowStar = 0, RedStar = 1, ClearMiddle = 2, KeepMiddle = 3 };

// Special values of a score-panel field.
inline constexpr int kPanelClearField = -1000000;
inline constexpr int kPanelKeepField = -2000000;

// A place a card can fly from or to.
struct CardPlace {
  enum class Kind { Hand, Table, Crib, Deck } kind;
  int seat = 0;   // for Hand
  int index = 0;  // hand slot, table position 1..10 or crib position 1..4
};

class TableView {
 public:
  virtual ~TableView() = default;

  // Table layout and hands.
  virtual void LayOutTable() {}
  virtual void PlaceTableButtons() {}
  virtual void ClearTable() {}                       // the table area back to its background
  virtual void DrawHand(int /*seat*/, bool /*faceUp*/) {}
  virtual void DrawDeck(bool /*showStarter*/, CardCode /*starter*/) {}
  virtual void DrawPlayedCard(int /*position*/, CardCode /*card*/) {}  // face up at table position 1..10
  virtual void DrawCribCard(int /*position*/, CardCode /*card*/, bool /*faceUp*/) {}
  virtual void ClearCribCard(int /*position*/) {}
  virtual void DrawRunningCount(int /*count*/) {}
  virtual void ShowCountBreakdown(const ShowBreakdown& /*breakdown*/) {}
  virtual void DrawScorePanel(int /*seat*/, bool /*initial*/, int /*total*/, int /*pegging*/,
                              int /*crib*/, int /*hand*/, StarKind /*star*/) {}
  virtual void ShowGameResultPanels(int /*diffSeat1*/, int /*diffSeat2*/) {}
  virtual void DrawRoundLabel(int /*dealNo*/, std::string_view /*hint*/) {}
  virtual void SayBubble(int /*seat*/, std::string_view /*text*/, BubbleColour /*colour*/) {}
  virtual void WriteOverTopHand(std::string_view /*text*/) {}
  virtual void DrawTurnTimer(int /*seat*/, int /*seconds*/) {}

  // Buttons and menu items of the table.
  virtual void SetActionButton(std::string_view /*caption*/, bool /*enabled*/) {}
  virtual void EnableActionButton(bool /*enabled*/) {}
  virtual void SetExitButton(std::string_view /*caption*/, bool /*visible*/, bool /*enabled*/) {}
  virtual void EnableTableMenu(bool /*quit*/, bool /*generalScore*/, bool /*changeName*/) {}

  // Card flight; the view decides whether animation is on.
  virtual void FlyCard(CardPlace /*from*/, CardPlace /*to*/, CardCode /*card*/, bool /*faceUp*/) {}

  // Sound by name ("WTasoKo", "WPlMore", ...).
  virtual void PlayEffect(std::string_view /*name*/) {}

  // Timers and pauses.
  virtual void SetTableTimer(bool /*running*/) {}
  virtual void NetworkShowPause() {}                  // the 2.5 s wait of network shows
  virtual void StartMoveClock(int /*seat*/) {}        // tournament move clocks
  virtual void StopMoveClocks() {}

  // Network table extras and game recording.
  virtual void ShowChatStrip(bool /*clearLines*/) {}
  virtual void DisableChatInput() {}
  virtual void ReportTournamentResult(int /*gameDiff*/) {}
  virtual void StartRecording() {}
  virtual void SaveRecording() {}
};

// Sends this machine's moves to the other machine or the tournament server.
class PeerLink {
 public:
  virtual ~PeerLink() = default;
  virtual void SendToPeer(std::string_view word) = 0;
};

// The text of a word table in the current language, looked up by its English
// entry. The returned view stays valid for the life of the program.
class WordLookup {
 public:
  virtual ~WordLookup() = default;
  virtual std::string_view Word(std::string_view english) const = 0;
};

// The English texts as they stand.
class EnglishWords final : public WordLookup {
 public:
  std::string_view Word(std::string_view english) const override { return english; }
};

}  // namespace ruzaduvo::engine
