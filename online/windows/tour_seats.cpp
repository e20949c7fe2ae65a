#include "online/windows/tour_seats.h"

#include "words/dialog_kit.h"

namespace ruzaduvo::online {
namespace {

bool Free(const TMoxClient& c) { return c.Nick == "X"; }

}  // namespace

bool SameNick(const std::string& a, const std::string& b) {
  return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

SeatButtonState SeatRule(const TMoxTable& table, int seat, const std::string& ownNick,
                         const std::optional<TourSeatRef>& held) {
  const TMoxClient& first = table.Seat[1];
  const TMoxClient& mine = table.Seat[seat == 2 ? 2 : 1];
  if (!Free(mine)) {
    // Only seat 1 can be left from the lobby: seat 2 completes the table, and
    // the game starts at once.
    if (seat != 2 && SameNick(mine.Nick, ownNick)) return {SeatCaption::kLogOff, true, {}, 0};
    return {SeatCaption::kPlayer, false, mine.Nick, mine.Score};
  }
  // A game always starts with seat 1: seat 2 waits for a player at seat 1.
  if (seat == 2 && Free(first)) return {SeatCaption::kFree, false, {}, 0};
  return {SeatCaption::kTake, !held.has_value(), {}, 0};
}

QString SeatCaptionText(const SeatButtonState& state, int language) {
  switch (state.caption) {
    case SeatCaption::kLogOff: return dialogs::Word("Log off", language);
    case SeatCaption::kPlayer: return QString::fromStdString(state.nick) + " : " + QString::number(state.score);
    case SeatCaption::kTake: return dialogs::Word("Take the place of", language);
    case SeatCaption::kFree: return dialogs::Word("Free", language);
    case SeatCaption::kServerOff: break;
  }
  return dialogs::Word("Server Off", language);
}


QString WelcomeText(bool read, const std::string& message, int language) {
  if (!read) return dialogs::Word("No Connect", language);
  return QString::fromStdString(message).replace('_', ' ');
}

int WelcomeFontHeight(const QString& text) {
  if (text.size() > 54) return 20;
  return text.size() > 39 ? 24 : 28;
}

}  // namespace ruzaduvo::online
