// The receive loops of the LAN game: whole messages from the other machine
// are replayed on this machine's game through the same step routines a
// local move uses, with the announce flag clear. A move always belongs to
// seat 1 (the other machine's player); a word that does not fit the game
// where it stands changes nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/deal_cycle.h"
#include "lan/lan_messages.h"
#include "lan/message_stream.h"

namespace ruzaduvo::lan {

// What the window does for the receive loops.
class ReceiverEvents {
 public:
  virtual ~ReceiverEvents() = default;
  // A chat line ("s" and the text, Windows-1251) typed on side 1 (host) or 2 (guest).
  virtual void ChatArrived(int side, const std::string& line) = 0;
  // Host: the guest's hello was ours; its player's name (Windows-1251, padded).
  virtual void GuestGreeted(const std::string& name) = 0;
  // Guest: the host answered the hello.
  virtual void HostAnswered(const std::string& name) = 0;
  // Guest: a deal is about to be started on the table.
  virtual void DealArriving() = 0;
};

// Where the connection stands.
enum NetState : int { kNetIdle = 0, kNetHello = 1, kNetPaired = 2, kNetDealt = 3 };

class Receiver {
 public:
  Receiver(Role role, engine::GameState& state, engine::DealCycle& cycle, ReceiverEvents& events)
      : role_(role), state_(state), cycle_(cycle), events_(events) {}

  Role GetRole() const { return role_; }
  int netState = kNetIdle;

  // One read of the connection; Process applies what is whole.
  void Append(std::string_view bytes) { stream_.Append(bytes); }
  void Process();
  bool HasPending() const { return !stream_.Empty(); }

  // Applies one whole message (public for the tests).
  void Apply(const Message& message);

 private:
  void ApplyWord(std::string_view word);
  void ApplyDeal(std::string_view message);

  Role role_;
  engine::GameState& state_;
  engine::DealCycle& cycle_;
  ReceiverEvents& events_;
  MessageStream stream_;
};

}  // namespace ruzaduvo::lan
