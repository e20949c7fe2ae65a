#include "table_server.h"

#include <sys/socket.h>

#include <cstdio>
#include <random>

#include "guarded_tcp_server.h"
#include "online/tour_frame.h"
#include "request_log.h"

namespace ruzaduvo::server {

namespace {
constexpr qsizetype kLargestBacklog = 64 * 1024;  // a peer that sends more without frames is dropped
constexpr int kGarbledLimit = 20;                 // and so is one that keeps sending frames that do not fit

void Log(int table, const QString& text) {
  std::fprintf(stderr, "%s table %d: %s\n", qPrintable(LogTime()), table, qPrintable(text));
}
}  // namespace

TableServer::TableServer(int table, TourStore& store, TableTimes times, AddressSlots* addressSlots, QObject* parent)
    : QObject(parent),
      table_(table),
      store_(store),
      seatWaitMs_(times.seatWaitMs),
      helloMs_(times.helloMs),
      addressSlots_(addressSlots) {
  // A burst of connections to the port must not fill the kernel's queue in
  // front of the players' own.
  server_.setListenBacklogSize(GuardedTcpServer::kListenBacklog);
  moveClock_.setSingleShot(true);
  moveClock_.setInterval(times.moveMs);
  seatCheck_.setInterval(std::max(100, times.seatWaitMs / 4));
  connect(&seatCheck_, &QTimer::timeout, this, &TableServer::FreeAbandonedSeats);
  seatCheck_.start();
  connect(&moveClock_, &QTimer::timeout, this, [this] {
    if (game_) Handle(game_->TimeUp());
    WriteOut();
  });
  connect(&server_, &QTcpServer::newConnection, this, &TableServer::Accept);
}

// The sockets die with the listening server after the connections are gone:
// cut them loose first, so their last signals find nothing of this table.
TableServer::~TableServer() {
  for (auto& c : connections_)
    if (c->socket) {
      c->socket->disconnect(this);
      c->socket->abort();
    }
}

bool TableServer::Listen(const QHostAddress& address, quint16 port) { return server_.listen(address, port); }

TableServer::Connection* TableServer::AtSeat(int seat) {
  for (auto& c : connections_)
    if (c->seat == seat && c->socket) return c.get();
  return nullptr;
}

void TableServer::Accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // Two seats and a little room for a reconnect; and the address's share.
    if (connections_.size() >= 4 || (addressSlots_ && !addressSlots_->Admit(socket))) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // Frames are small and each waits for an answer: no Nagle delay.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    auto c = std::make_unique<Connection>();
    c->socket = socket;
    Connection* raw = c.get();
    connections_.push_back(std::move(c));
    connect(socket, &QTcpSocket::readyRead, this, [this, raw] { Read(raw); });
    connect(socket, &QTcpSocket::disconnected, this, [this, raw] { Dropped(raw); });
    // A connection that never says its seat would keep one of the table's
    // few places.
    QTimer::singleShot(helloMs_, socket, [this, socket] {
      for (auto& c : connections_)
        if (c->socket == socket && c->seat == 0) socket->abort();
    });
  }
}

void TableServer::Read(Connection* c) {
  if (!c->socket) return;
  c->buffer += c->socket->readAll();
  if (c->buffer.size() > kLargestBacklog) {
    c->socket->abort();
    return;
  }
  // Each frame is 20 characters; a partial frame waits for the rest. The
  // answers to all the frames read go out together afterwards.
  constexpr auto kLength = static_cast<qsizetype>(online::kFrameLength);
  qsizetype at = 0;
  while (c->socket && c->buffer.size() - at >= kLength) {
    const std::string_view frame(c->buffer.constData() + at, online::kFrameLength);
    at += kLength;
    Frame(c, frame);
  }
  c->buffer.remove(0, at);
  WriteOut();
}

void TableServer::Frame(Connection* c, std::string_view frame) {
  if (c->seat == 0) {
    Hello(c, frame);
    return;
  }
  if (!game_) {
    if (frame.starts_with("disA")) c->socket->disconnectFromHost();
    return;
  }
  const GameOutput out = game_->Receive(c->seat, frame);
  c->refused = out.rejected ? c->refused + 1 : 0;
  if (c->refused > kGarbledLimit) {
    // A peer that only sends noise would fill the log; it leaves the game.
    Log(table_, QStringLiteral("seat %1 dropped: %2 frames in a row did not fit").arg(c->seat).arg(c->refused));
    c->socket->abort();
    return;
  }
  if (out.rejected) {
    const QByteArray shown = QByteArray(frame.data(), static_cast<qsizetype>(frame.size())).toPercentEncoding("#");
    Log(table_, QStringLiteral("seat %1 frame refused: %2").arg(c->seat).arg(QString::fromLatin1(shown)));
  }
  Handle(out);
}

// "connect" + seat digit, the seat digit last. The seat must be held in the
// lobby and not be connected already.
void TableServer::Hello(Connection* c, std::string_view f) {
  const int seat = online::FrameSeat(f);
  const bool hello = online::FrameText(f) == std::string("connect") + static_cast<char>('0' + seat);
  if (seat == 0 || !hello || AtSeat(seat) || (game_ && game_->Started()) || !store_.Seat(table_, seat)) {
    Log(table_, "connection refused");
    c->socket->abort();
    return;
  }
  c->seat = seat;
  StartIfSeated();
}

void TableServer::StartIfSeated() {
  if (game_ || !AtSeat(1) || !AtSeat(2)) return;
  const auto one = store_.Seat(table_, 1), two = store_.Seat(table_, 2);
  if (!one || !two || !store_.MarkInGame(table_)) return;
  nicks_ = {QString(), one->nick, two->nick};
  stored_ = false;
  game_ = std::make_unique<TableGame>(table_, std::random_device{}());
  Log(table_, QStringLiteral("game %1 - %2 starts").arg(nicks_[1], nicks_[2]));
  Handle(game_->Start());
}

// The result is on disk before the frames that tell it are written: they
// wait in the outboxes until the entry point ends.
void TableServer::Handle(const GameOutput& out) {
  for (const auto& [seat, frame] : out.send) Send(seat, frame);
  if (out.ending && !stored_) {
    stored_ = true;
    const FinishedGame g{
        table_, nicks_[1], nicks_[2], out.ending->diff1, QString::fromStdString(out.ending->kind), out.ending->deals};
    if (store_.RecordGame(g))
      emit GameStored(table_, g.diff1);
    else
      Log(table_, "the result could not be stored");
    Log(table_, QStringLiteral("game over (%1): seat 1 %2").arg(g.ending).arg(g.diff1));
  }
  if (out.finished) {
    CloseTable();
    return;
  }
  if (game_ && !game_->Over() && !out.rejected) moveClock_.start();
}

// Frames wait in the seat's outbox until WriteOut, which every entry point
// (a read, the move clock, a dropped connection) ends with: each seat gets
// what one turn produced in one call to the kernel, at once. Qt's own write
// would switch the socket's write watch on and off again, two more wake-ups
// of the event loop per frame; what the kernel does not take goes that way,
// behind it.
void TableServer::Send(int seat, const std::string& frame) {
  if (Connection* c = AtSeat(seat)) c->outbox.append(frame.data(), static_cast<qsizetype>(frame.size()));
}

void TableServer::WriteOut() {
  for (auto& c : connections_) {
    if (c->outbox.isEmpty()) continue;
    const QByteArray& bytes = c->outbox;
    if (c->socket) {
      qint64 sent = 0;
      if (c->socket->bytesToWrite() == 0 && c->socket->socketDescriptor() >= 0) {
        const ssize_t n = ::send(static_cast<int>(c->socket->socketDescriptor()), bytes.constData(),
                                 static_cast<size_t>(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) sent = n;
      }
      if (sent < bytes.size()) c->socket->write(bytes.constData() + sent, bytes.size() - sent);
    }
    c->outbox.clear();
  }
}

void TableServer::CloseTable() {
  moveClock_.stop();
  game_.reset();
  WriteOut();
  for (auto& c : connections_)
    if (c->socket) c->socket->disconnectFromHost();
}

// A player who took a seat connects at once; a seat held longer without a
// connection belongs to a program that has gone, and is given back.
void TableServer::FreeAbandonedSeats() {
  if (game_) return;
  const QString before = StoreTime(QDateTime::currentDateTimeUtc().addMSecs(-seatWaitMs_));
  for (int seat = 1; seat <= 2; ++seat)
    if (!AtSeat(seat) && store_.FreeTakenBefore(table_, seat, before))
      Log(table_, QStringLiteral("seat %1 given back: its player never connected").arg(seat));
}

void TableServer::Dropped(Connection* c) {
  const int seat = c->seat;
  if (c->socket) c->socket->deleteLater();
  c->socket = nullptr;
  c->seat = 0;
  if (game_ && game_->Started() && !game_->Over() && seat != 0) Handle(game_->Abandon(seat, "lost"));
  WriteOut();
  // Dropped may run inside Read of the same connection: forget it later.
  QMetaObject::invokeMethod(
      this, [this, c] { std::erase_if(connections_, [c](const auto& p) { return p.get() == c; }); },
      Qt::QueuedConnection);
}

GameServer::GameServer(TourStore& store, TableTimes times, AddressSlots* addressSlots) {
  for (int table = 1; table <= kTables; ++table)
    tables_.push_back(std::make_unique<TableServer>(table, store, times, addressSlots));
}

bool GameServer::Listen(const QHostAddress& address, int basePort, QString* error) {
  for (int table = 1; table <= kTables; ++table) {
    if (!tables_[table - 1]->Listen(address, static_cast<quint16>(basePort + table))) {
      *error = QStringLiteral("tournament port %1 cannot be opened").arg(basePort + table);
      return false;
    }
  }
  return true;
}

}  // namespace ruzaduvo::server
