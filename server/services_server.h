// The HTTP side of ruzaduvo-server: the four form services, the directory,
// the news page, the photos, the address echo, the pack downloads and the
// music player's files, with one log line per request, the flood guard and
// the body limits. Form requests are answered after their batch is
// committed (FormBatch); files are sent as the connection takes them.
#pragma once

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>
#include <optional>

#include "account_service.h"
#include "address_slots.h"
#include "flood_guard.h"
#include "guarded_tcp_server.h"
#include "form_batch.h"
#include "photo_store.h"
#include "records_service.h"
#include "server_config.h"
#include "server_options.h"
#include "stat_service.h"
#include "tour_service.h"

namespace ruzaduvo::server {

class ServicesServer final : public QAbstractHttpServer {
 public:
  // `addressSlots` counts the connections of each address on every port of the
  // server; it must outlive this one.
  ServicesServer(const ServerOptions& options, Database& db, const ServerConfig& config, AddressSlots& addressSlots);

  // Listens at the options' address and port (HTTPS with a certificate);
  // false with a reason when it cannot.
  bool Listen(QString* error);
  quint16 Port() const { return port_; }

  void SetConfig(const ServerConfig& config) { config_ = config; }

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:
  struct Answer {
    int status = 200;
    QByteArray mime = "text/plain; charset=windows-1251";
    QByteArray body;
  };
  FormService* ServiceAt(const QString& path);
  void PostForm(FormService& service, const QHttpServerRequest& request, QTcpSocket* socket);
  static Answer FormAnswer(const QString& text, bool committed);
  Answer Get(const QString& path, const QHttpServerRequest& request);
  Answer UploadPhoto(const QHttpServerRequest& request);
  Answer Photo(const QString& fileName);
  // A file handed out as it is: the folders it is looked for in and its
  // name (still to be checked).
  struct ServedFile {
    const QStringList* folders;
    QString name;
  };
  std::optional<ServedFile> ServedFileOf(const QString& path) const;
  // What the answer and its log line need of the request, kept apart from
  // the request object, which its connection reuses.
  struct Asked {
    QString remote, path;
    bool post = false, close = false;
    QElapsedTimer timer;
  };
  static Asked AskedOf(const QHttpServerRequest& request);
  void Reply(QTcpSocket* socket, const Asked& asked, const Answer& answer);
  void SendNow(QTcpSocket* socket, const QByteArray& bytes);
  // Sends the file with its head; the body follows as the connection takes it.
  void SendFile(QTcpSocket* socket, const Asked& asked, const ServedFile& served);
  static QByteArray Head(int status, const QByteArray& mime, qint64 length, bool close);
  static void Log(const Asked& asked, int status, qint64 bytes);

  ServerOptions options_;
  ServerConfig config_;
  AccountService accounts_;
  RecordsService records_;
  StatService stats_;
  TourService tour_;
  PhotoStore photos_;
  FloodGuard flood_;
  FormBatch batch_;
  // Connections with answers still waiting for their batch, and how many.
  QHash<QTcpSocket*, int> waiting_;
  quint16 port_ = 0;
  AddressSlots& addressSlots_;
  GuardedTcpServer* guard_ = nullptr;  // null on HTTPS
};

}  // namespace ruzaduvo::server
