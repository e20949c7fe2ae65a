#include "file_stream.h"

namespace ruzaduvo::server {

namespace {

constexpr qint64 kPiece = 64 * 1024;
// The most a connection holds unsent before the next piece is read.
constexpr qint64 kBuffered = 256 * 1024;

}  // namespace

FileStream::FileStream(QTcpSocket* socket, std::unique_ptr<QFile> file, bool closeAtEnd)
    : QObject(socket), socket_(socket), file_(std::move(file)), remaining_(file_->size()), closeAtEnd_(closeAtEnd) {
  connect(socket, &QTcpSocket::bytesWritten, this, &FileStream::Pump);
  connect(socket, &QTcpSocket::disconnected, this, &FileStream::Finish);
}

void FileStream::Start(QTcpSocket* socket, std::unique_ptr<QFile> file, bool closeAtEnd) {
  (new FileStream(socket, std::move(file), closeAtEnd))->Pump();
}

FileStream* FileStream::On(QTcpSocket* socket) {
  for (FileStream* stream : socket->findChildren<FileStream*>(QString(), Qt::FindDirectChildrenOnly))
    if (!stream->finished_) return stream;
  return nullptr;
}

void FileStream::Pump() {
  if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return Finish();
  while (remaining_ > 0 && socket_->bytesToWrite() < kBuffered) {
    const QByteArray piece = file_->read(std::min(kPiece, remaining_));
    if (piece.isEmpty()) {
      // The file shrank or cannot be read: cutting the connection tells the
      // client that the answer is not whole.
      socket_->abort();
      return Finish();
    }
    socket_->write(piece);
    remaining_ -= piece.size();
  }
  if (remaining_ > 0) return;
  if (closeAtEnd_) socket_->disconnectFromHost();
  Finish();
}

void FileStream::Finish() {
  if (finished_) return;
  finished_ = true;  // the next request finds no stream under way
  if (socket_) QObject::disconnect(socket_, nullptr, this, nullptr);
  deleteLater();
}

}  // namespace ruzaduvo::server
