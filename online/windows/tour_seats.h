// The rules of the tournament lobby that need no window: what each seat
// button of a table says and whether it may be pressed, the game kind of a
// table, and the welcome line.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "online/tour_frame.h"
#include "online/web_records.h"

namespace ruzaduvo::online {

// A seat of the lobby: table 1..10, seat 1 or 2.
struct TourSeatRef {
  int table = 0;
  int seat = 0;
  bool operator==(const TourSeatRef&) const = default;
};

enum class SeatCaption {
  kLogOff,    // "Log off": this player's own seat 1
  kPlayer,    // the seated player's nick and score
  kTake,      // "Take the place of"
  kFree,      // "Free": seat 2 beside a free seat 1
  kServerOff  // "Server Off": the tournament is closed or out of reach
};

struct SeatButtonState {
  SeatCaption caption = SeatCaption::kServerOff;
  bool enabled = false;
  // The nick and score of a seated player (kPlayer).
  std::string nick;
  int score = 0;
  bool operator==(const SeatButtonState&) const = default;
};

// Whether `nick` names this player: the services match nicks without regard
// to case.
bool SameNick(const std::string& a, const std::string& b);

// Seat 1 or 2 of `table` for the player `ownNick`, who holds `held` (or no
// seat).
SeatButtonState SeatRule(const TMoxTable& table, int seat, const std::string& ownNick,
                         const std::optional<TourSeatRef>& held);

// The caption of a seat button in the language.
QString SeatCaptionText(const SeatButtonState& state, int language);

// The welcome line: the service's message with "_" for spaces; "No Connect"
// when the server information was not read.
QString WelcomeText(bool read, const std::string& message, int language);
// Its font height: 28, 24 for more than 39 characters, 20 for more than 54.
int WelcomeFontHeight(const QString& text);

}  // namespace ruzaduvo::online
