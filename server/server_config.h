// What the operator sets in "ruzaduvo-server.conf" in the data folder, read
// at start and again on SIGHUP. Lines "name = value"; "#" starts a comment
// only at the beginning of a line.
//
//   directory.KEY = VALUE    one key of the service directory ("KEY=VALUE#")
//   news.number = 12         the news number the page carries
//   news.text = ...          the news page's text (HTML allowed)
//   tour.open = Y            the tournament is open ("N" closes it)
//   tour.message = Welcome!  the lobby's welcome line ("_" for spaces)
#pragma once

#include <QString>

namespace ruzaduvo::server {

inline constexpr char kConfigFileName[] = "ruzaduvo-server.conf";

struct ServerConfig {
  QString directoryText;  // the directory page
  int newsNumber = 1;
  QString newsText = QStringLiteral("Welcome to Ruzaduvo online!");
  bool tourOpen = true;
  QString tourMessage = QStringLiteral("Welcome_to_the_Ruzaduvo_tournament!");

  // The news page: the text with the "MoxNews" mark and its number.
  QString NewsPage() const;
};

// Reads the file; a missing file gives the defaults, a line that is not
// "name = value" or names nothing known is reported in `warnings`.
ServerConfig ReadServerConfig(const QString& path, QString* warnings);

}  // namespace ruzaduvo::server
