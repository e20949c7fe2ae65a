// The game server of one tournament table: one TCP port, two seated
// connections, frames of 20 characters relayed through a TableGame, the
// move clock, and the result stored once.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <array>
#include <memory>
#include <string_view>

#include "address_slots.h"
#include "table_game.h"
#include "tour_store.h"

namespace ruzaduvo::server {

// How long the game server waits: for a move before the seat to act loses,
// and for a player who took a seat to connect before the seat is given back.
struct TableTimes {
  int moveMs = 30000;
  int seatWaitMs = 60000;
  int helloMs = 15000;  // a connection that has not said which seat it is by then is closed
};

class TableServer final : public QObject {
  Q_OBJECT

 public:
  // `addressSlots`, when given, counts the connections of each address with those
  // of the other ports.
  TableServer(int table, TourStore& store, TableTimes times, AddressSlots* addressSlots = nullptr,
              QObject* parent = nullptr);
  ~TableServer() override;
  bool Listen(const QHostAddress& address, quint16 port);
  quint16 Port() const { return server_.serverPort(); }

 signals:
  void GameStored(int table, int diff1);

 private:
  struct Connection {
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    QByteArray outbox;  // frames for this seat not yet written
    int seat = 0;       // 0 until the hello
    int refused = 0;    // frames in a row that did not fit the game
  };

  void Accept();
  void Read(Connection* c);
  void Dropped(Connection* c);
  void Frame(Connection* c, std::string_view frame);
  void Hello(Connection* c, std::string_view frame);
  void StartIfSeated();
  void Handle(const GameOutput& out);
  void Send(int seat, const std::string& frame);
  void WriteOut();
  void CloseTable();
  void FreeAbandonedSeats();
  Connection* AtSeat(int seat);

  int table_;
  TourStore& store_;
  QTcpServer server_;
  QTimer moveClock_;
  QTimer seatCheck_;
  int seatWaitMs_;
  int helloMs_;
  AddressSlots* addressSlots_;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::unique_ptr<TableGame> game_;
  std::array<QString, 3> nicks_;
  bool stored_ = false;
};

class GameServer {
 public:
  GameServer(TourStore& store, TableTimes times, AddressSlots* addressSlots = nullptr);
  // Listens for tables 1..10 at basePort + table; false when a port is busy.
  bool Listen(const QHostAddress& address, int basePort, QString* error);
  TableServer& Table(int table) { return *tables_[table - 1]; }

 private:
  std::vector<std::unique_ptr<TableServer>> tables_;
};

}  // namespace ruzaduvo::server
