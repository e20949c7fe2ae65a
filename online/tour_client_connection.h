// The connection to the tournament game server of one table: a client
// socket on the caller's event loop that sends the hello as soon as it is
// up, frames what it sends with the seat, and keeps what it receives in a
// FrameReader until the caller takes it (never in the middle of a step).
// Socket errors become signals, never exceptions; the caller's own Close
// reports nothing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <optional>
#include <string>
#include <string_view>

#include "engine/table_view.h"
#include "online/tour_client_reader.h"

namespace ruzaduvo::online {

class TourConnection : public QObject, public engine::PeerLink {
  Q_OBJECT
 public:
  explicit TourConnection(QObject* parent = nullptr);
  ~TourConnection() override;

  // Starts connecting as table seat `seat` (1 or 2); Connected or Failed
  // follows. A connection that is not up within `timeoutMs` has failed.
  void Connect(const QString& address, quint16 port, int seat, int timeoutMs = 10000);
  bool IsConnected() const;
  int Seat() const { return seat_; }

  // Sends a whole frame as it is; false when there is no connection.
  bool Send(std::string_view frame);
  // A word of the deal cycle, framed with the seat.
  void SendToPeer(std::string_view word) override;

  // The next whole frame received, nothing when none is complete.
  std::optional<ReceivedFrame> NextFrame() { return reader_.Next(); }
  const FrameReader& Reader() const { return reader_; }

  // Closes the connection after what was sent has gone out (the "disA" of a
  // player who leaves reaches the server).
  void Close();

 signals:
  void Connected();       // the connection is up and the hello sent
  void FramesArrived();   // bytes came: take the whole frames with NextFrame
  void ServerClosed();    // the server closed the connection
  void Failed(QString error);  // no connection, or a socket error on it; the socket is closed

 private:
  void Read(QTcpSocket* socket);
  QTcpSocket* Release();
  void Drop();  // cuts the socket at once

  QPointer<QTcpSocket> socket_;
  QTimer connectTimer_;
  FrameReader reader_;
  int seat_ = 0;
};

}  // namespace ruzaduvo::online
