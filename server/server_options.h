// The command line of ruzaduvo-server.
#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <optional>

namespace ruzaduvo::server {

struct ServerOptions {
  QHostAddress listen = QHostAddress::LocalHost;
  quint16 port = 8451;
  QString dataFolder;           // default $XDG_DATA_HOME/ruzaduvo-server
  QString database;             // empty: SQLite in the data folder
  int tourFirstPort = 8461;     // tables 1..10 at 8461..8470; 0 for no game server
  // False: the lobby names the game server at tourFirstPort, run by another
  // process on the same database.
  bool gameServer = true;
  // SO_REUSEPORT on the services' port: several processes on one address.
  bool reusePort = false;
  QString tourAddress;          // the game server's address told to clients; default the listen address
  int moveTimeoutSeconds = 30;  // the game server's own move clock (the players' is 26 s)
  int seatWaitSeconds = 60;     // a seat whose player has not connected by then is given back
  QString tlsCertificate, tlsKey;
  int floodLimit = 100;         // requests per second from one address; 0 no limit
  int bodyLimit = 64 * 1024;    // bytes of a form request
  int photoLimit = 512 * 1024;  // bytes of a photo upload
  // Slow and idle clients: a whole request (headers and body, or the game
  // server's hello) within this many seconds of its first byte...
  int requestTimeoutSeconds = 15;
  // ... a kept-alive connection closed after this many without a request...
  int idleTimeoutSeconds = 30;
  // ... and at most this many open connections from one address on all the
  // ports together; 0 no cap.
  int connectionsPerAddress = 64;
  // Searched in order for "/downloads/progr/cards/NAME" (and "/packs/NAME"):
  // default DATA/packs, then the installed packs, then the build's.
  QStringList downloadFolders;
  // Searched in order for "/musik/NAME": default the installed music, then
  // the build's.
  QStringList musikFolders;
};

// The packs and the music the installation and the build made, as
// configured when the server was built (the installed folder first).
QStringList BuiltPackFolders();
QStringList BuiltMusikFolders();

// Parses the arguments (argv[0] first). Prints --help or --version and the
// errors itself; `exitCode` is set when the program should stop.
std::optional<ServerOptions> ParseServerOptions(const QStringList& arguments, int* exitCode);

}  // namespace ruzaduvo::server
