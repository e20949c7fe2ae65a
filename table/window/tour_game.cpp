#include "table/window/tour_game.h"

#include <QEventLoop>
#include <QFileInfo>
#include <iostream>

#include <QApplication>
#include <QPushButton>
#include "online/tour_client_frames.h"
#include "online/web_records.h"
#include "online/windows/seat_photos.h"
#include "table/drawing/table_painter.h"
#include "table/sound/sound.h"
#include "table/window/messages.h"
#include "table/window/ui_words.h"

namespace ruzaduvo::table {

namespace {
constexpr int kDemoSeatMs = 300;
constexpr int kDemoSeatTries = 600;  // three minutes without a game: the demo gives up
constexpr int kServerEndWaitMs = 5000;
}  // namespace

TourGame::TourGame(QWidget& window, engine::GameState& state, engine::DealCycle& cycle, TablePainter& painter,
                   online::WorldContext& world, TourHooks hooks)
    : window_(window), state_(state), painter_(painter), world_(world), hooks_(std::move(hooks)), cycle_(cycle) {
  connect(&clockTimer_, &QTimer::timeout, this, [this] {
    if (!clock_) return;
    Apply(clock_->Tick());
  });
}

TourGame::~TourGame() {
  Close();
  if (photos_) photos_->wait();
}

bool TourGame::OpenLobby() {
  if (lobby_) return false;
  online::TourLobbyLink link;
  link.seatTaken = [this](int table, int seat, const std::string& address, int port) {
    SeatTaken(table, seat, address, port);
  };
  link.seatLeft = [this] { SeatLeft(); };
  online::TFTour lobby(world_, link, [](const char* name) { table::PlayEffect(name, false); }, &window_);
  lobby_ = &lobby;
  QTimer demo;
  if (demoTable_ > 0) {
    demoTicks_ = 0;
    connect(&demo, &QTimer::timeout, this, [this] { DemoSeat(); });
    demo.start(kDemoSeatMs);
  }
  lobby.exec();
  lobby_ = nullptr;
  // The first deal waited for the lobby to close.
  if (!held_) return false;
  QMetaObject::invokeMethod(this, &TourGame::Drain, Qt::QueuedConnection);
  return true;
}

// The demo's seat: seat 1 of its table when free, else seat 2 behind the
// player waiting there. A seat 1 that the service still gives this player
// from an earlier run ("Log off") is left first, then taken again.
void TourGame::DemoSeat() {
  if (!lobby_ || held_) return;
  if (++demoTicks_ > kDemoSeatTries) {
    std::cerr << "ruzaduvo: no game at tournament table " << demoTable_ << "\n";
    lobby_->done(QDialog::Rejected);
    return;
  }
  if (lobby_->LobbySeat() || QApplication::activeModalWidget() != lobby_) return;
  for (int seat = 1; seat <= 2; ++seat) {
    QPushButton* button = lobby_->SeatButton(demoTable_, seat);
    if (button && button->isEnabled()) {
      button->click();
      return;
    }
  }
}

void TourGame::SeatTaken(int table, int seat, const std::string& address, int port) {
  Close();
  table_ = table;
  seat_ = seat;
  tourLink_ = 1;
  ended_ = serverGone_ = timeUp_ = resultStepDue_ = false;
  if (lobby_) self_ = lobby_->TourClient();
  conn_ = std::make_unique<online::TourConnection>();
  receiver_ = std::make_unique<online::TourReceiver>(table, seat, state_, cycle_, *this);
  clock_ = std::make_unique<online::MoveClock>(seat);
  connect(conn_.get(), &online::TourConnection::Connected, this, [this] { tourLink_ = 2; });
  connect(conn_.get(), &online::TourConnection::FramesArrived, this,
          [this] { QMetaObject::invokeMethod(this, &TourGame::Drain, Qt::QueuedConnection); });
  connect(conn_.get(), &online::TourConnection::ServerClosed, this, [this] {
    serverGone_ = true;
    QMetaObject::invokeMethod(this, &TourGame::Drain, Qt::QueuedConnection);
  });
  connect(conn_.get(), &online::TourConnection::Failed, this, [this](const QString& error) {
    std::cerr << "ruzaduvo: tournament game server: " << error.toStdString() << "\n";
    if (lobby_ && !Playing()) {
      lobby_->LinkError();
      return;
    }
    serverGone_ = true;
    QMetaObject::invokeMethod(this, &TourGame::Drain, Qt::QueuedConnection);
  });
  conn_->Connect(QString::fromStdString(address), static_cast<quint16>(port), seat);
}

void TourGame::SeatLeft() {
  if (conn_) conn_->Send(online::LeaveFrame(seat_));
  Close();
}

void TourGame::Close() {
  StopClock();
  receiver_.reset();
  held_.reset();
  moments_.clear();
  if (conn_) {
    conn_->disconnect(this);
    conn_->Close();
    conn_.release()->deleteLater();  // it may be in the middle of its own signal
  }
  tourLink_ = 0;
}

void TourGame::Drain() {
  if (!receiver_ || hooks_.busy()) return;
  AfterStep();
  while (receiver_ && conn_ && !hooks_.busy()) {
    std::optional<online::ReceivedFrame> frame = held_ ? std::exchange(held_, std::nullopt) : conn_->NextFrame();
    if (!frame) break;
    if (frame->kind == online::ReceivedFrame::Kind::Deal && !receiver_->Dealt()) {
      if (lobby_) {  // the lobby closes first; the deal goes on the table after it
        held_ = std::move(frame);
        lobby_->DealArrived();
        return;
      }
      opponent_ = {};
      online::TMoxClient other;
      if (world_.client.ReadClient(online::kGameNumber, table_, 3 - seat_, other) && other.Nick != "X")
        opponent_ = other;
      hooks_.newGame(self_, opponent_.Nick);
      state_.Mode = seat_ == 1 ? engine::TableMode::TourSeat1 : engine::TableMode::TourSeat2;
    }
    if (frame->kind == online::ReceivedFrame::Kind::Deal) FetchPhotos();
    hooks_.runStep([this, &frame] { receiver_->Apply(*frame); });
    AfterStep();
  }
  if (!receiver_ || hooks_.busy()) return;
  if (timeUp_) {
    timeUp_ = false;
    EndEarly("WWrongs", Word("Your time is up!"), Word("You lose!"));
  } else if (serverGone_) {
    serverGone_ = false;
    ServerLost();
  }
}

// The clock moments of the step just done, in this order, with the game as
// the step left it; at the result, seat 1 tells the server.
void TourGame::AfterStep() {
  EnableResultStep();
  if (!clock_) return;
  std::vector<online::ClockMoment> moments;
  moments.swap(moments_);
  for (const online::ClockMoment m : moments) Apply(clock_->After(m, state_));
  if (state_.IsTournament() && state_.Stage == engine::kStageResultShown && tourLink_ != 10) {
    if (seat_ == 1 && conn_) conn_->Send(online::ResultFrame(state_.GameDiff, seat_));
    tourLink_ = 10;
    hooks_.disableChat();
    StopClock();
  }
}

void TourGame::Apply(const online::ClockActions& actions) {
  for (const online::ClockAction& a : actions) {
    switch (a.kind) {
      case online::ClockAction::Kind::DrawTimer:
        if (state_.TableActive) painter_.DrawTurnTimer(a.seat, a.seconds);
        if (a.seconds >= 0 && !clockTimer_.isActive()) clockTimer_.start(1000);
        break;
      case online::ClockAction::Kind::PlaySound: table::PlayEffect(a.sound, false); break;
      case online::ClockAction::Kind::SendTimeOut:
        if (conn_) conn_->Send(online::TimeOutFrame(seat_));
        break;
      case online::ClockAction::Kind::TimeUp:
        timeUp_ = true;
        clockTimer_.stop();
        QMetaObject::invokeMethod(this, &TourGame::Drain, Qt::QueuedConnection);
        break;
    }
  }
}

void TourGame::StopClock() {
  clockTimer_.stop();
  if (!clock_) return;
  const online::ClockActions cleared = clock_->Stop();
  for (const online::ClockAction& a : cleared)
    if (a.kind == online::ClockAction::Kind::DrawTimer && state_.TableActive) painter_.DrawTurnTimer(a.seat, -1);
}

void TourGame::EndEarly(const char* sound, const QString& text, const QString& caption) {
  tourLink_ = 10;
  resultStepDue_ = false;
  ended_ = true;
  StopClock();
  hooks_.disableChat();
  table::PlayEffect(sound, false);
  Tell(&window_, text, caption);
  if (conn_) {
    conn_->disconnect(this);
    conn_->Close();
    conn_.release()->deleteLater();
  }
  hooks_.endedEarly(text);
}

// The server closed the connection: after the result (or before any game)
// that is the end of it; in the middle of a game the player is told.
void TourGame::ServerLost() {
  ended_ = true;
  if (tourLink_ == 10 || !Playing() || !state_.TableActive) return;
  EndEarly("WWrongs", Word("Lost connection with the server!"), QStringLiteral("Ruzaduvo"));
}

std::optional<std::pair<int, std::string>> TourGame::SendChat(const QString& text) {
  if (!conn_ || tourLink_ != 2) return std::nullopt;
  const std::string utf8 = text.toStdString();
  conn_->Send(online::ChatFrame(utf8, seat_));
  return std::make_pair(seat_, online::ChatWireText(utf8));
}

TourStanding TourGame::Settle(const engine::GameState& state) {
  // The server files the result before it ends the game and closes the
  // connection: wait for that close.
  if (conn_ && !ended_) {
    QEventLoop wait;
    QTimer::singleShot(kServerEndWaitMs, &wait, &QEventLoop::quit);
    QTimer poll;
    connect(&poll, &QTimer::timeout, &wait, [this, &wait] {
      if (ended_ || !conn_ || !conn_->IsConnected()) wait.quit();
    });
    poll.start(50);
    wait.exec();
  }
  Close();
  TourStanding standing{state.GameDiff, state.PlayerRating};
  int score = 0, rating = 0, kon = 0;
  if (world_.client.ReadTourRating(online::kGameNumber, self_.Nick, score, rating, kon)) {
    standing.result = score - self_.Score;
    standing.rating = rating;
  }
  return standing;
}

// Every deal refreshes the photos of both seats, on a thread of its own with
// a client of its own, so a slow service never holds up the table.
void TourGame::FetchPhotos() {
  if (photos_ && photos_->isRunning()) return;
  std::vector<online::TMoxClient> seats{self_};
  if (!opponent_.Nick.empty()) seats.push_back(opponent_);
  auto client = std::make_shared<online::WebApiClient>(world_.client.Addresses());
  photos_.reset(QThread::create([client, folder = world_.programFolder, seats] {
    online::FetchSeatPhotos(*client, folder, seats);
  }));
  photos_->start();
}

QString TourGame::PhotoFile(int side) const {
  if (!Playing()) return {};
  const std::string& nick = side == 2 ? self_.Nick : opponent_.Nick;
  const QString file = online::SeatPhotoFile(world_.programFolder, nick);
  return !file.isEmpty() && QFileInfo::exists(file) ? file : QString();
}

void TourGame::SendToPeer(std::string_view word) {
  if (conn_) conn_->SendToPeer(word);
  if (const auto moment = online::MomentOfWord(word)) moments_.push_back(*moment);
}

void TourGame::ChatArrived(int side, const std::string& text) { hooks_.chat(side, "s" + text); }

void TourGame::DealArriving(bool) { hooks_.dealArriving(); }

void TourGame::StepApplied(online::ClockMoment moment) { moments_.push_back(moment); }

void TourGame::GameEnded() {
  tourLink_ = 10;
  ended_ = true;
  hooks_.disableChat();
  StopClock();
  // Seat 2 takes its result step now that the server has the result; the
  // end may come while the step that ends the game is still under way.
  resultStepDue_ = true;
  EnableResultStep();
}

void TourGame::EnableResultStep() {
  if (!resultStepDue_ || state_.Stage != engine::kStageGameOver) return;
  resultStepDue_ = false;
  hooks_.enableAction();
}

void TourGame::OpponentLeft() {
  if (tourLink_ == 10) return;
  state_.GameOver = true;
  EndEarly("WWrongs", Word("Player") + " " + QString::fromStdString(state_.PlayerNames[1]) +
                          " " + Word("interrupted the game!"),
           Word("You won!"));
}

void TourGame::OpponentTimedOut() {
  state_.GameOver = true;
  EndEarly("WKoGutX", Word("Player") + " " + QString::fromStdString(state_.PlayerNames[1]) +
                          " " + Word("time is up!"),
           Word("You won!"));
}

}  // namespace ruzaduvo::table
