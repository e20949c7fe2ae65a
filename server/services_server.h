// The HTTP side of ruzaduvo-server: the four form services, the directory,
// the news page, the photos, the address echo and the pack downloads, with
// one log line per request, the flood guard and the body limits.
#pragma once

#include <QHttpServer>
#include <QHttpServerResponse>
#include <functional>
#include <memory>

#include "account_service.h"
#include "flood_guard.h"
#include "photo_store.h"
#include "records_service.h"
#include "server_config.h"
#include "server_options.h"
#include "stat_service.h"
#include "tour_service.h"

namespace ruzaduvo::server {

class ServicesServer {
 public:
  ServicesServer(const ServerOptions& options, Database& db, const ServerConfig& config);

  // Listens at the options' address and port (HTTPS with a certificate);
  // false with a reason when it cannot.
  bool Listen(QString* error);
  quint16 Port() const { return port_; }

  void SetConfig(const ServerConfig& config) { config_ = config; }
  AccountService& Accounts() { return accounts_; }

 private:
  void Route(const QString& path, QHttpServerRequest::Method method,
             std::function<QHttpServerResponse(const QHttpServerRequest&)> handler);
  QHttpServerResponse Serve(FormService& service, const QHttpServerRequest& request);
  QHttpServerResponse UploadPhoto(const QHttpServerRequest& request);
  QHttpServerResponse Photo(const QString& fileName);
  QHttpServerResponse Pack(const QString& name);

  ServerOptions options_;
  ServerConfig config_;
  AccountService accounts_;
  RecordsService records_;
  StatService stats_;
  TourService tour_;
  PhotoStore photos_;
  FloodGuard flood_;
  QHttpServer http_;
  quint16 port_ = 0;
};

}  // namespace ruzaduvo::server
