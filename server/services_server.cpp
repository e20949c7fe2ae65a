#include "services_server.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslKey>
#include <cstdio>

#include "multipart.h"

namespace ruzaduvo::server {

namespace {

using Status = QHttpServerResponse::StatusCode;

QHttpServerResponse Text(const QByteArray& body, Status status = Status::Ok) {
  return QHttpServerResponse("text/plain; charset=windows-1251", body, status);
}

QByteArray HeaderOf(const QHttpServerRequest& request, const QByteArray& name) {
  for (const auto& [key, value] : request.headers())
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

void LogLine(const QHttpServerRequest& request, const QHttpServerResponse& response, qint64 micros) {
  std::fprintf(stderr, "%s %s %s %s %d %lldB %.2fms\n",
               qPrintable(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)),
               qPrintable(request.remoteAddress().toString()),
               request.method() == QHttpServerRequest::Method::Post ? "POST" : "GET",
               qPrintable(request.url().path()), static_cast<int>(response.statusCode()),
               static_cast<long long>(response.data().size()), micros / 1000.0);
}

}  // namespace

ServicesServer::ServicesServer(const ServerOptions& options, Database& db, const ServerConfig& config)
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
      flood_(options.floodLimit) {
  using M = QHttpServerRequest::Method;
  const std::pair<const char*, FormService*> services[] = {
      {"/account", &accounts_}, {"/records", &records_}, {"/stat", &stats_}, {"/tour", &tour_}};
  for (const auto& [path, service] : services) {
    FormService* s = service;
    auto handler = [this, s](const QHttpServerRequest& r) { return Serve(*s, r); };
    Route(QString(path) + "/", M::Post, handler);
    Route(QString(path), M::Post, handler);
  }
  Route("/directory.txt", M::Get, [this](const QHttpServerRequest&) {
    return QHttpServerResponse("text/plain; charset=utf-8", config_.directoryText.toUtf8());
  });
  Route("/news.html", M::Get, [this](const QHttpServerRequest&) {
    return QHttpServerResponse("text/html; charset=utf-8", config_.NewsPage().toUtf8());
  });
  Route("/get_ip.php", M::Get, [](const QHttpServerRequest& r) {
    bool v4 = false;
    const quint32 ip4 = r.remoteAddress().toIPv4Address(&v4);
    return QHttpServerResponse("text/plain", (v4 ? QHostAddress(ip4) : r.remoteAddress()).toString().toLatin1());
  });
  Route("/photos/upload", M::Post, [this](const QHttpServerRequest& r) { return UploadPhoto(r); });
  http_.route("/photos/<arg>", M::Get, [this](const QString& name, const QHttpServerRequest& r) {
    QElapsedTimer t;
    t.start();
    QHttpServerResponse response = Photo(name);
    LogLine(r, response, t.nsecsElapsed() / 1000);
    return response;
  });
  http_.route("/packs/<arg>", M::Get, [this](const QString& name, const QHttpServerRequest& r) {
    QElapsedTimer t;
    t.start();
    QHttpServerResponse response = Pack(name);
    LogLine(r, response, t.nsecsElapsed() / 1000);
    return response;
  });
  http_.setMissingHandler([](const QHttpServerRequest& r, QHttpServerResponder&& responder) {
    LogLine(r, Text("not found", Status::NotFound), 0);
    responder.write("not found", "text/plain", QHttpServerResponder::StatusCode::NotFound);
  });
}

void ServicesServer::Route(const QString& path, QHttpServerRequest::Method method,
                           std::function<QHttpServerResponse(const QHttpServerRequest&)> handler) {
  http_.route(path, method, [handler](const QHttpServerRequest& r) {
    QElapsedTimer t;
    t.start();
    QHttpServerResponse response = handler(r);
    LogLine(r, response, t.nsecsElapsed() / 1000);
    return response;
  });
}

bool ServicesServer::Listen(QString* error) {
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
    http_.sslSetup(cert, key);
  }
  port_ = http_.listen(options_.listen, options_.port);
  if (port_ == 0) {
    *error = QStringLiteral("cannot listen at %1:%2").arg(options_.listen.toString()).arg(options_.port);
    return false;
  }
  return true;
}

QHttpServerResponse ServicesServer::Serve(FormService& service, const QHttpServerRequest& request) {
  if (!flood_.Allow(request.remoteAddress())) return Text("busy, try again later", Status::TooManyRequests);
  const QByteArray body = request.body();
  if (body.size() > options_.bodyLimit) return Text("request too large", Status::PayloadTooLarge);
  FormRequest form(body);
  const QString answer = service.Answer(form, RequestContext{request.remoteAddress()});
  if (answer.isEmpty()) return Text("unknown request", Status::BadRequest);
  return Text(AnswerBytes(answer));
}

QHttpServerResponse ServicesServer::UploadPhoto(const QHttpServerRequest& request) {
  if (!flood_.Allow(request.remoteAddress())) return Text("busy, try again later", Status::TooManyRequests);
  const QByteArray body = request.body();
  if (body.size() > options_.photoLimit) return Text("photo too large", Status::PayloadTooLarge);
  const auto parts = ParseMultipart(HeaderOf(request, "Content-Type"), body);
  if (!parts || !parts->contains("nick") || !parts->contains("pw") || !parts->contains("photo"))
    return Text("multipart/form-data with nick, pw and photo expected", Status::BadRequest);
  const QString nick = QString::fromUtf8(parts->value("nick"));
  if (!accounts_.Authenticate(nick, QString::fromUtf8(parts->value("pw")))) return Text("no", Status::Forbidden);
  switch (photos_.Save(nick, parts->value("photo"))) {
    case PhotoStore::SaveResult::Saved: return Text("ok");
    case PhotoStore::SaveResult::NotAPhoto: return Text("a JPEG of 200x250 expected", Status::UnprocessableEntity);
    default: return Text("cannot store the photo", Status::InternalServerError);
  }
}

QHttpServerResponse ServicesServer::Photo(const QString& fileName) {
  if (!fileName.endsWith(".jpg")) return Text("not found", Status::NotFound);
  const auto path = photos_.PathOf(fileName.chopped(4));
  QFile file(path.value_or(QString()));
  if (!path || !file.open(QIODevice::ReadOnly)) return Text("not found", Status::NotFound);
  return QHttpServerResponse("image/jpeg", file.readAll());
}

QHttpServerResponse ServicesServer::Pack(const QString& name) {
  static const QRegularExpression kPackName("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,63}$");
  QFile file(options_.dataFolder + "/packs/" + name);
  if (!kPackName.match(name).hasMatch() || !file.open(QIODevice::ReadOnly)) return Text("not found", Status::NotFound);
  return QHttpServerResponse("application/octet-stream", file.readAll());
}

}  // namespace ruzaduvo::server
