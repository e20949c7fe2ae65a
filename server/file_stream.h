// Sends a file down a connection piece by piece as the connection takes it,
// so a large pack or track is never held in memory whole. The stream is a
// child of its socket and ends with it.
#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <memory>

namespace ruzaduvo::server {

class FileStream final : public QObject {
  Q_OBJECT

 public:
  // Sends the whole of `file` (open for reading) after the answer's head,
  // which the caller has written; `closeAtEnd` closes the connection after
  // the last byte.
  static void Start(QTcpSocket* socket, std::unique_ptr<QFile> file, bool closeAtEnd);
  // The stream still sending on the socket, or null.
  static FileStream* On(QTcpSocket* socket);

  // Closes the connection once the file is sent: a client that sends its
  // next request before this answer is through asks again on a new
  // connection, and no answer is mixed into this one.
  void CloseAtEnd() { closeAtEnd_ = true; }

 private:
  FileStream(QTcpSocket* socket, std::unique_ptr<QFile> file, bool closeAtEnd);
  // Tops up the socket's buffer from the file.
  void Pump();
  void Finish();

  QPointer<QTcpSocket> socket_;
  std::unique_ptr<QFile> file_;
  qint64 remaining_;
  bool closeAtEnd_;
  bool finished_ = false;
};

}  // namespace ruzaduvo::server
