#include "server_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

namespace ruzaduvo::server {

namespace {

QString DefaultDataFolder() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + "/.local/share";
  return base + "/ruzaduvo-server";
}

bool ReadInt(const QCommandLineParser& p, const QString& name, int low, int high, int& target) {
  if (!p.isSet(name)) return true;
  bool ok = false;
  const int value = p.value(name).toInt(&ok);
  if (!ok || value < low || value > high) {
    std::fprintf(stderr, "ruzaduvo-server: --%s wants a number from %d to %d\n", qPrintable(name), low, high);
    return false;
  }
  target = value;
  return true;
}

}  // namespace

QStringList BuiltPackFolders() {
  return {QStringLiteral(RUZADUVO_INSTALLED_PACK_DIR), QStringLiteral(RUZADUVO_BUILD_PACK_DIR)};
}

QStringList BuiltMusikFolders() {
  return {QStringLiteral(RUZADUVO_INSTALLED_MUSIK_DIR), QStringLiteral(RUZADUVO_BUILD_MUSIK_DIR)};
}

std::optional<ServerOptions> ParseServerOptions(const QStringList& arguments, int* exitCode) {
  QCommandLineParser p;
  p.setApplicationDescription(
      "The Ruzaduvo online services: accounts, records, statistics, the tournament service and its game server,\n"
      "chat, news, photos, pack downloads and the music player's tracks, on one HTTP port. The operator's\n"
      "settings (directory keys, news, tournament state) are read from ruzaduvo-server.conf in the data folder\n"
      "at start and on SIGHUP.");
  p.addHelpOption();
  p.addVersionOption();
  p.addOptions({
      {"listen", "Address to listen at (default 127.0.0.1).", "address"},
      {"port", "HTTP port of the services (default 8451; 0 any free port).", "port"},
      {"data", "Data folder (default $XDG_DATA_HOME/ruzaduvo-server).", "folder"},
      {"db",
       "Database: postgresql://user[:password]@host[:port]/name[?host=/socket/dir]; "
       "default SQLite in the data folder.",
       "url"},
      {"tour-ports", "First of the ten game server ports (default 8461), or 0 for none.", "port"},
      {"tour-address", "Game server address told to the players (default the listen address).", "address"},
      {"no-game-server",
       "Run no game server here: the lobby names the one at --tour-address and --tour-ports, run by another "
       "process on the same --db (only one process may hold the tables)."},
      {"reuse-port",
       "Several server processes share the services' address and port (SO_REUSEPORT; all with this option, as "
       "one user) and the kernel spreads the connections among them. Needs --db postgresql://... (on SQLite they "
       "would write separate files, or queue for one file's lock); give all but one --no-game-server, and all "
       "one --data folder for the photos and the settings. Flood and connection limits count per process."},
      {"move-timeout", "Seconds the game server waits for a move before the game is lost (default 30).", "seconds"},
      {"seat-wait", "Seconds a taken seat waits for its player to connect to the game server (default 60).", "seconds"},
      {"tls-cert", "PEM certificate: the services answer on HTTPS.", "file"},
      {"tls-key", "PEM private key of the certificate.", "file"},
      {"flood-limit", "Requests per second one address may send (default 100; 0 no limit).", "count"},
      {"body-limit", "Largest form body in bytes (default 65536).", "bytes"},
      {"request-timeout",
       "Seconds a request may take to arrive whole, headers and body, from its first byte (a new connection's "
       "first request, or the game server's hello, from the connect); slower ones are cut (default 15).",
       "seconds"},
      {"idle-timeout", "Seconds a kept-alive connection may wait for its next request (default 30).", "seconds"},
      {"connections-per-address",
       "Open connections one address may hold on the services and game server ports together (default 64; "
       "0 no cap; behind a proxy every client has the proxy's address).",
       "count"},
      {"downloads",
       "Folder of the files under /downloads/progr/cards/ (and /packs/); repeat to search several in order. "
       "Default: DATA/packs, then " +
           BuiltPackFolders().join(", then ") + ".",
       "folder"},
      {"musik",
       "Folder of the music player's playlist and tracks under /musik/; repeat to search several in order. "
       "Default: " +
           BuiltMusikFolders().join(", then ") + ".",
       "folder"},
  });
  p.process(arguments);  // prints help or version and exits by itself

  ServerOptions o;
  *exitCode = 2;
  if (p.isSet("listen") && !o.listen.setAddress(p.value("listen"))) {
    std::fprintf(stderr, "ruzaduvo-server: --listen wants an IP address\n");
    return std::nullopt;
  }
  int port = o.port;
  if (!ReadInt(p, "port", 0, 65535, port) || !ReadInt(p, "tour-ports", 0, 65525, o.tourFirstPort) ||
      !ReadInt(p, "move-timeout", 1, 3600, o.moveTimeoutSeconds) ||
      !ReadInt(p, "seat-wait", 1, 86400, o.seatWaitSeconds) || !ReadInt(p, "flood-limit", 0, 1000000, o.floodLimit) ||
      !ReadInt(p, "body-limit", 1024, 16 << 20, o.bodyLimit) ||
      !ReadInt(p, "request-timeout", 1, 3600, o.requestTimeoutSeconds) ||
      !ReadInt(p, "idle-timeout", 1, 86400, o.idleTimeoutSeconds) ||
      !ReadInt(p, "connections-per-address", 0, 1000000, o.connectionsPerAddress))
    return std::nullopt;
  o.port = static_cast<quint16>(port);
  o.dataFolder = p.isSet("data") ? p.value("data") : DefaultDataFolder();
  o.database = p.value("db");
  o.tourAddress = p.isSet("tour-address") ? p.value("tour-address") : o.listen.toString();
  o.tlsCertificate = p.value("tls-cert");
  o.tlsKey = p.value("tls-key");
  o.downloadFolders =
      p.isSet("downloads") ? p.values("downloads") : QStringList{o.dataFolder + "/packs"} + BuiltPackFolders();
  o.musikFolders = p.isSet("musik") ? p.values("musik") : BuiltMusikFolders();
  if (o.tlsCertificate.isEmpty() != o.tlsKey.isEmpty()) {
    std::fprintf(stderr, "ruzaduvo-server: --tls-cert and --tls-key go together\n");
    return std::nullopt;
  }
  o.gameServer = !p.isSet("no-game-server");
  o.reusePort = p.isSet("reuse-port");
  // Processes sharing a port must share the store: on SQLite each would
  // write its own data folder's file, or all of them one file's single
  // writer lock, neither of which an operator scaling out wants.
  if (o.reusePort && o.database.isEmpty()) {
    std::fprintf(stderr, "ruzaduvo-server: --reuse-port needs --db postgresql://... shared by the processes\n");
    return std::nullopt;
  }
  *exitCode = 0;
  return o;
}

}  // namespace ruzaduvo::server
