#include "table/window/lan_game.h"

#include <QCoreApplication>
#include <QTimer>
#include <iostream>

#include "common/cp1251.h"
#include "common/text_lines.h"
#include "table/window/messages.h"
#include "table/window/start_dialog.h"
#include "table/window/ui_words.h"
#include "table/window/wait_dialog.h"

namespace ruzaduvo::table {

namespace {
// An unattended guest tries again this often, this many times, before it
// gives up on a host that does not come.
constexpr int kRetryMs = 500;
constexpr int kRetries = 240;
}  // namespace

LanGame::LanGame(engine::GameState& state, engine::DealCycle& cycle, LanHooks hooks)
    : state_(state), cycle_(cycle), hooks_(std::move(hooks)) {}

LanGame::~LanGame() { Close(); }

bool LanGame::Connect(TFormPassword& dialog, const std::string& ownName) {
  Close();
  role_ = dialog.NetRole() == 1 ? lan::Role::Host : lan::Role::Guest;
  ownName_ = ownName;
  remoteName_.clear();
  peerGone_ = false;
  retries_ = 0;
  link_ = std::make_unique<lan::LanLink>(role_);
  receiver_ = std::make_unique<lan::Receiver>(role_, state_, cycle_, *this);
  receiver_->netState = lan::kNetHello;
  address_ = dialog.Net().lastServerIp;
  port_ = static_cast<quint16>(dialog.Net().lastServerPort.toUInt());

  // What arrives is applied later, from the event loop: a step may run a
  // nested loop (a flight, the wait after a show), and a socket does not
  // announce more data while its read handler has not returned.
  connect(link_.get(), &lan::LanLink::BytesArrived, this, [this](const QByteArray& bytes) {
    if (!receiver_) return;
    receiver_->Append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    QMetaObject::invokeMethod(this, &LanGame::Drain, Qt::QueuedConnection);
  });
  connect(link_.get(), &lan::LanLink::PeerClosed, this, [this] {
    if (wait_ && role_ == lan::Role::Host) {  // the guest left before the game: wait for another
      link_->DropPeer();
      receiver_->netState = lan::kNetHello;
      wait_->SetFirstLine(Word("Expectation of connection of other players..."));
      return;
    }
    if (wait_) {
      wait_->SetErrorFlag(true);
      return;
    }
    peerGone_ = true;
    QMetaObject::invokeMethod(this, &LanGame::Drain, Qt::QueuedConnection);
  });

  TFormWait wait(&dialog);
  wait_ = &wait;
  if (role_ == lan::Role::Host) {
    if (!link_->Listen(port_)) {
      wait_ = nullptr;
      Close();
      Tell(&dialog, Word("Incorrect Port!"));
      return false;
    }
    wait.SetFirstLine(Word("Expectation of connection of other players..."));
    state_.GuestWaiting = false;
  } else {
    wait.SetFirstLine(Word("Expectation of game..."));
    wait.SetErrorFlag(true);
    connect(link_.get(), &lan::LanLink::Connected, this, [this] {
      if (receiver_ && receiver_->netState == lan::kNetHello) link_->SendToPeer(lan::GuestHello(ownName_));
    });
    connect(link_.get(), &lan::LanLink::Failed, this, [this] {
      if (!wait_) return;
      wait_->SetErrorFlag(true);
      if (!Unattended()) return;
      if (++retries_ > kRetries) {
        std::cerr << "ruzaduvo: no LAN host answered at " << address_.toStdString() << ":" << port_ << "\n";
        QCoreApplication::exit(1);
        return;
      }
      QTimer::singleShot(kRetryMs, this, [this] { if (wait_) ConnectGuest(); });
    });
    ConnectGuest();
  }
  const bool accepted = wait.exec() == QDialog::Accepted;
  wait_ = nullptr;
  if (!accepted) {
    Close();
    state_.GuestWaiting = false;
    return false;
  }
  return true;
}

void LanGame::ConnectGuest() { link_->Connect(address_, port_); }

void LanGame::GameStarted() {
  if (receiver_ && role_ == lan::Role::Host) receiver_->netState = lan::kNetDealt;
}

void LanGame::Drain() {
  if (!receiver_ || hooks_.busy()) return;
  if (receiver_->HasPending()) hooks_.runStep([this] { receiver_->Process(); });
  if (peerGone_ && receiver_ && !hooks_.busy()) {
    peerGone_ = false;
    hooks_.peerLost();
  }
}

void LanGame::SendChat(const std::string& line) {
  if (link_) link_->SendToPeer(line);
}

void LanGame::Close() {
  receiver_.reset();
  if (link_) {
    link_->disconnect(this);
    link_->Close();
    link_.release()->deleteLater();  // it may be in the middle of its own signal
  }
}

void LanGame::ChatArrived(int side, const std::string& line) { hooks_.chat(side, line); }

void LanGame::GuestGreeted(const std::string& name) {
  remoteName_ = common::Cp1251ToUtf8Lossy(common::TrimRight(name));
  link_->SendToPeer(lan::HostReply(ownName_));
  if (!wait_) return;
  wait_->SecondPlayerConnected();
  if (Unattended()) {
    TFormWait* wait = wait_;
    QTimer::singleShot(300, wait, [wait] { wait->ButtonOk->click(); });
  }
}

void LanGame::HostAnswered(const std::string& name) {
  remoteName_ = common::Cp1251ToUtf8Lossy(common::TrimRight(name));
  if (wait_) wait_->accept();
}

void LanGame::DealArriving() { hooks_.dealArriving(); }

}  // namespace ruzaduvo::table
