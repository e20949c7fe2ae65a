// ruzaduvo-server: the online services of Ruzaduvo on one HTTP port and the
// tournament's game server on ten more.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "database.h"
#include "request_log.h"
#include "server_config.h"
#include "server_options.h"
#include "services_server.h"
#include "signal_watch.h"
#include "table_server.h"

using namespace ruzaduvo::server;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("ruzaduvo-server");
  QCoreApplication::setApplicationVersion("5.7");
  int exitCode = 0;
  // When no options come back, the run ends with the code the parser left in exitCode.
  const auto options = ParseServerOptions(app.arguments(), &exitCode);
  if (!options) return exitCode;

  if (!QDir().mkpath(options->dataFolder)) {
    std::fprintf(stderr, "ruzaduvo-server: cannot create the data folder %s\n", qPrintable(options->dataFolder));
    return 1;
  }
  const QString configPath = options->dataFolder + "/" + kConfigFileName;
  QString warnings;
  ServerConfig config = ReadServerConfig(configPath, &warnings);
  // Configuration warnings are printed but do not stop the start; the same path is read again on
  // reload.
  if (!warnings.isEmpty()) std::fputs(qPrintable(warnings), stderr);

  QString error;
  auto db = Database::Open(options->database, options->dataFolder + "/ruzaduvo.sqlite", &error);
  if (!db) {
    std::fprintf(stderr, "ruzaduvo-server: the database cannot be opened: %s\n", qPrintable(error));
    return 1;
  }

  // One AddressSlots is shared by the services server and the game server, so an address's share
  // counts its connections to both.
  AddressSlots addressSlots(options->connectionsPerAddress);
  ServicesServer services(*options, *db, config, addressSlots);
  if (!services.Listen(&error)) {
    std::fprintf(stderr, "ruzaduvo-server: %s\n", qPrintable(error));
    return 1;
  }
  TourStore tourStore(*db);
  // The option times are in seconds; TableTimes gets milliseconds.
  GameServer games(tourStore,
                   TableTimes{options->moveTimeoutSeconds * 1000, options->seatWaitSeconds * 1000,
                              options->requestTimeoutSeconds * 1000},
                   &addressSlots);
  // The game server is always built, but listens only with a positive tourFirstPort and the
  // gameServer option, from tourFirstPort - 1 on.
  if (options->tourFirstPort > 0 && options->gameServer &&
      !games.Listen(options->listen, options->tourFirstPort - 1, &error)) {
    std::fprintf(stderr, "ruzaduvo-server: %s\n", qPrintable(error));
    return 1;
  }

  // The lambdas capture the locals of main by reference; they stay valid because those locals live
  // until exec returns.
  SignalWatch signalWatch(
      [&] {
        QString reloadWarnings;
        // The reloaded configuration replaces the services server's copy, and the reload's
        // warnings follow the notice.
        services.SetConfig(ReadServerConfig(configPath, &reloadWarnings));
        std::fprintf(stderr, "ruzaduvo-server: %s read again\n%s", qPrintable(configPath), qPrintable(reloadWarnings));
      },
      [] { QCoreApplication::quit(); });

  StartBufferedLog(&app);
  std::fprintf(stderr, "ruzaduvo-server: listening at %s:%u%s, data in %s, %s\n",
               qPrintable(options->listen.toString()), services.Port(),
               options->tlsCertificate.isEmpty() ? "" : " (HTTPS)", qPrintable(options->dataFolder),
               db->IsPostgres() ? "PostgreSQL" : "SQLite");
  std::fprintf(stderr, "ruzaduvo-server: downloads from %s; music from %s\n",
               qPrintable(options->downloadFolders.join(", ")), qPrintable(options->musikFolders.join(", ")));
  // Flushed so that the start lines show before the event loop runs, and again after it ends.
  std::fflush(stderr);
  const int status = QCoreApplication::exec();
  std::fflush(stderr);
  return status;
}
