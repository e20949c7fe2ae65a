#include "services_server.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <cstdio>
#include <sys/socket.h>

#include "file_folders.h"
#include "file_stream.h"
#include "guarded_tcp_server.h"
#include "multipart.h"
#include "request_log.h"
#include "reuse_port.h"

namespace ruzaduvo::server {

namespace {

using Method = QHttpServerRequest::Method;

QByteArray HeaderOf(const QHttpServerRequest& request, const QByteArray& name) {
  for (const auto& [key, value] : request.headers())
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

QByteArray StatusText(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 413:
      return "Payload Too Large";
    case 422:
      return "Unprocessable Entity";
    case 429:
      return "Too Many Requests";
    case 503:
      return "Service Unavailable";
    default:
      return "Internal Server Error";
  }
}

}  // namespace

ServicesServer::ServicesServer(const ServerOptions& options, Database& db, const ServerConfig& config,
                               AddressSlots& addressSlots)
    : options_(options),
      config_(config),
      accounts_(db),
      records_(db),
      stats_(db),
      tour_(db, accounts_,
            [this] {
              return TourSettings{config_.tourOpen, config_.tourMessage, options_.tourAddress,
                                  options_.tourFirstPort > 0 ? options_.tourFirstPort - 1 : 0};
            }),
      photos_(options.dataFolder + "/photos"),
      flood_(options.floodLimit),
      batch_(db),
      addressSlots_(addressSlots) {}

bool ServicesServer::Listen(QString* error) {
  QSslConfiguration tls;
  if (!options_.tlsCertificate.isEmpty()) {
    QFile certFile(options_.tlsCertificate), keyFile(options_.tlsKey);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
      *error = "the TLS certificate or key cannot be read";
      return false;
    }
    const QSslCertificate cert(&certFile, QSsl::Pem);
    QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
    if (key.isNull() && keyFile.seek(0)) key = QSslKey(&keyFile, QSsl::Ec, QSsl::Pem);
    if (cert.isNull() || key.isNull()) {
      *error = "the TLS certificate or key is not PEM";
      return false;
    }
    sslSetup(cert, key);
    tls.setLocalCertificate(cert);
    tls.setPrivateKey(key);
  }
  // The port shared with other server processes (SO_REUSEPORT), or Qt's own.
  QString reason;
  const auto listenOn = [&](QTcpServer& server) {
    return options_.reusePort ? ListenReusingPort(server, options_.listen, options_.port, &reason)
                              : server.listen(options_.listen, options_.port);
  };
  if (options_.tlsCertificate.isEmpty()) {
    // Room for the largest body and its headers.
    const ConnectionLimits limits{std::max(options_.bodyLimit, options_.photoLimit) + 64 * 1024,
                                  options_.requestTimeoutSeconds * 1000, options_.idleTimeoutSeconds * 1000};
    auto* server = new GuardedTcpServer(limits, addressSlots_, this);
    if (listenOn(*server)) {
      bind(server);
      guard_ = server;
      port_ = server->serverPort();
    } else {
      delete server;
    }
  } else if (options_.reusePort) {
    // What listen() makes after sslSetup(), on the shared socket.
    auto* server = new QSslServer(this);
    server->setSslConfiguration(tls);
    if (listenOn(*server)) {
      bind(server);
      port_ = server->serverPort();
    } else {
      delete server;
    }
  } else {
    port_ = listen(options_.listen, options_.port);
  }
  if (port_ == 0) {
    *error = QStringLiteral("cannot listen at %1:%2").arg(options_.listen.toString()).arg(options_.port);
    if (!reason.isEmpty()) *error += " (" + reason + ")";
    return false;
  }
  return true;
}

FormService* ServicesServer::ServiceAt(const QString& path) {
  const QString name = path.endsWith('/') ? path.chopped(1) : path;
  if (name == "/records") return &records_;
  if (name == "/account") return &accounts_;
  if (name == "/stat") return &stats_;
  if (name == "/tour") return &tour_;
  return nullptr;
}

ServicesServer::Asked ServicesServer::AskedOf(const QHttpServerRequest& request) {
  Asked a;
  a.timer.start();
  a.remote = request.remoteAddress().toString();
  a.path = request.url().path();
  a.post = request.method() == Method::Post;
  a.close = HeaderOf(request, "Connection").compare("close", Qt::CaseInsensitive) == 0;
  return a;
}

bool ServicesServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
  if (FileStream* stream = FileStream::On(socket)) {
    // A request sent before the file on its way is through: it is asked
    // again on a new connection.
    stream->CloseAtEnd();
    return true;
  }
  const Asked asked = AskedOf(request);
  const QString& path = asked.path;
  if (request.method() == Method::Post) {
    if (FormService* service = ServiceAt(path)) {
      PostForm(*service, request, socket);
      return true;
    }
    if (path == "/photos/upload") {
      Reply(socket, asked, UploadPhoto(request));
      return true;
    }
    return false;
  }
  if (request.method() != Method::Get) return false;
  if (const auto served = ServedFileOf(path)) {
    SendFile(socket, asked, *served);
    return true;
  }
  const Answer answer = Get(path, request);
  if (answer.status == 404) return false;
  Reply(socket, asked, answer);
  return true;
}

void ServicesServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  Reply(socket, AskedOf(request), Answer{404, "text/plain", "not found"});
}

void ServicesServer::PostForm(FormService& service, const QHttpServerRequest& request, QTcpSocket* socket) {
  Asked asked = AskedOf(request);
  if (!flood_.Allow(request.remoteAddress())) {
    Reply(socket, asked, Answer{429, "text/plain", "busy, try again later"});
    return;
  }
  const QByteArray body = request.body();
  if (body.size() > options_.bodyLimit) {
    Reply(socket, asked, Answer{413, "text/plain", "request too large"});
    return;
  }
  const RequestContext context{request.remoteAddress()};
  FormRequest form(body);
  // A read is answered at once, unless an earlier request of the same
  // connection still waits for its batch: answers leave in request order.
  if (service.OnlyReads(form) && !waiting_.contains(socket)) {
    Reply(socket, asked, FormAnswer(service.Answer(form, context), true));
    return;
  }
  ++waiting_[socket];
  // The request object lives with its connection: what the answer needs
  // later is kept here, and the socket is watched for leaving early.
  batch_.Post([&service, form = std::move(form), context]() mutable { return service.Answer(form, context); },
              [this, socket, guard = QPointer<QTcpSocket>(socket), asked = std::move(asked)](const QString& text,
                                                                                               bool committed) {
                if (auto it = waiting_.find(socket); it != waiting_.end() && --*it == 0) waiting_.erase(it);
                if (guard) Reply(guard, asked, FormAnswer(text, committed));
              });
}

ServicesServer::Answer ServicesServer::FormAnswer(const QString& text, bool committed) {
  if (!committed) return Answer{503, "text/plain", "not stored, try again"};
  if (text.isEmpty()) return Answer{400, "text/plain", "unknown request"};
  Answer answer;
  answer.body = AnswerBytes(text);
  return answer;
}

ServicesServer::Answer ServicesServer::Get(const QString& path, const QHttpServerRequest& request) {
  if (path == "/directory.txt") return Answer{200, "text/plain; charset=utf-8", config_.directoryText.toUtf8()};
  if (path == "/news.html") return Answer{200, "text/html; charset=utf-8", config_.NewsPage().toUtf8()};
  if (path == "/get_ip.php") {
    bool v4 = false;
    const quint32 ip4 = request.remoteAddress().toIPv4Address(&v4);
    return Answer{200, "text/plain", (v4 ? QHostAddress(ip4) : request.remoteAddress()).toString().toLatin1()};
  }
  if (path.startsWith("/photos/")) return Photo(path.mid(8));
  return Answer{404, "text/plain", "not found"};
}

std::optional<ServicesServer::ServedFile> ServicesServer::ServedFileOf(const QString& path) const {
  for (const auto& [prefix, folders] : {std::pair{QStringLiteral("/downloads/progr/cards/"), &options_.downloadFolders},
                                        std::pair{QStringLiteral("/packs/"), &options_.downloadFolders},
                                        std::pair{QStringLiteral("/musik/"), &options_.musikFolders}})
    if (path.startsWith(prefix)) return ServedFile{folders, path.mid(prefix.size())};
  return std::nullopt;
}

void ServicesServer::SendFile(QTcpSocket* socket, const Asked& asked, const ServedFile& served) {
  auto file = std::make_unique<QFile>(FindServedFile(*served.folders, served.name));
  if (file->fileName().isEmpty() || !file->open(QIODevice::ReadOnly)) {
    Reply(socket, asked, Answer{404, "text/plain", "not found"});
    return;
  }
  const qint64 size = file->size();
  socket->write(Head(200, ServedFileType(served.name), size, asked.close));
  FileStream::Start(socket, std::move(file), asked.close);
  Log(asked, 200, size);
}

QByteArray ServicesServer::Head(int status, const QByteArray& mime, qint64 length, bool close) {
  return "HTTP/1.1 " + QByteArray::number(status) + ' ' + StatusText(status) + "\r\nContent-Type: " + mime +
         "\r\nContent-Length: " + QByteArray::number(length) + (close ? "\r\nConnection: close\r\n\r\n" : "\r\n\r\n");
}

void ServicesServer::Log(const Asked& asked, int status, qint64 bytes) {
  std::fprintf(stderr, "%s %s %s %s %d %lldB %.2fms\n", qPrintable(LogTime()), qPrintable(asked.remote),
               asked.post ? "POST" : "GET", qPrintable(asked.path), status, static_cast<long long>(bytes),
               asked.timer.nsecsElapsed() / 1e6);
}

// An answer goes to the kernel in one call when nothing waits before it;
// Qt's own write would switch the socket's write watch on and off again,
// two more wake-ups of the event loop per answer. What the kernel does not
// take goes the usual way, behind it.
void ServicesServer::SendNow(QTcpSocket* socket, const QByteArray& bytes) {
  qint64 sent = 0;
  if (socket->bytesToWrite() == 0 && !qobject_cast<QSslSocket*>(socket) && socket->socketDescriptor() >= 0) {
    const ssize_t n = ::send(static_cast<int>(socket->socketDescriptor()), bytes.constData(),
                             static_cast<size_t>(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) sent = n;
  }
  if (sent < bytes.size()) socket->write(bytes.constData() + sent, bytes.size() - sent);
  if (guard_) guard_->Answered(socket);
}

void ServicesServer::Reply(QTcpSocket* socket, const Asked& asked, const Answer& answer) {
  SendNow(socket, Head(answer.status, answer.mime, answer.body.size(), asked.close) + answer.body);
  if (asked.close) socket->disconnectFromHost();
  Log(asked, answer.status, answer.body.size());
}

ServicesServer::Answer ServicesServer::UploadPhoto(const QHttpServerRequest& request) {
  if (!flood_.Allow(request.remoteAddress())) return Answer{429, "text/plain", "busy, try again later"};
  const QByteArray body = request.body();
  if (body.size() > options_.photoLimit) return Answer{413, "text/plain", "photo too large"};
  const auto parts = ParseMultipart(HeaderOf(request, "Content-Type"), body);
  if (!parts || !parts->contains("nick") || !parts->contains("pw") || !parts->contains("photo"))
    return Answer{400, "text/plain", "multipart/form-data with nick, pw and photo expected"};
  const QString nick = QString::fromUtf8(parts->value("nick"));
  if (!accounts_.Authenticate(nick, QString::fromUtf8(parts->value("pw")))) return Answer{403, "text/plain", "no"};
  switch (photos_.Save(nick, parts->value("photo"))) {
    case PhotoStore::SaveResult::Saved:
      return Answer{200, "text/plain", "ok"};
    case PhotoStore::SaveResult::NotAPhoto:
      return Answer{422, "text/plain", "a JPEG of 200x250 expected"};
    default:
      return Answer{500, "text/plain", "cannot store the photo"};
  }
}

ServicesServer::Answer ServicesServer::Photo(const QString& fileName) {
  const Answer missing{404, "text/plain", "not found"};
  if (!fileName.endsWith(".jpg")) return missing;
  const auto path = photos_.PathOf(fileName.chopped(4));
  QFile file(path.value_or(QString()));
  if (!path || !file.open(QIODevice::ReadOnly)) return missing;
  return Answer{200, "image/jpeg", file.readAll()};
}

}  // namespace ruzaduvo::server
