// A LAN game on the window: the connection, the receive loop, the wait of
// the set-up and the words of the hello exchange. The window tells it when
// it may apply what has arrived (never in the middle of a step).
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "engine/deal_cycle.h"
#include "lan/lan_link.h"
#include "lan/receiver.h"

namespace ruzaduvo::table {

class TFormPassword;
class TFormWait;

struct LanHooks {
  std::function<bool()> busy;                           // a step or a flight is under way
  std::function<void(std::function<void()>)> runStep;   // runs received moves as one step
  std::function<void(int side, const std::string& line)> chat;
  std::function<void()> dealArriving;
  std::function<void()> peerLost;                       // the other side went away
};

class LanGame : public QObject, public lan::ReceiverEvents {
  Q_OBJECT
 public:
  LanGame(engine::GameState& state, engine::DealCycle& cycle, LanHooks hooks);
  ~LanGame() override;

  // OK of the start dialog in a LAN game: listens or connects, then runs the
  // wait dialog until the hello exchange is done (and, on the host, OK is
  // pressed). `ownName` is the local player's name as it travels
  // (Windows-1251). True when the game may start.
  bool Connect(TFormPassword& dialog, const std::string& ownName);

  lan::Role GetRole() const { return role_; }
  engine::PeerLink* Link() { return link_.get(); }
  // The other player's name for the screen.
  const std::string& RemoteName() const { return remoteName_; }
  void GameStarted();
  // Applies what has arrived, unless a step is under way.
  void Drain();
  void SendChat(const std::string& line);
  void Close();
  bool Open() const { return link_ != nullptr; }

  // lan::ReceiverEvents
  void ChatArrived(int side, const std::string& line) override;
  void GuestGreeted(const std::string& name) override;
  void HostAnswered(const std::string& name) override;
  void DealArriving() override;

 private:
  void ConnectGuest();

  engine::GameState& state_;
  engine::DealCycle& cycle_;
  LanHooks hooks_;
  lan::Role role_ = lan::Role::Host;
  std::unique_ptr<lan::LanLink> link_;
  std::unique_ptr<lan::Receiver> receiver_;
  TFormWait* wait_ = nullptr;
  std::string ownName_, remoteName_;
  QString address_;
  quint16 port_ = 0;
  bool peerGone_ = false;
  int retries_ = 0;
};

}  // namespace ruzaduvo::table
