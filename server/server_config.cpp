#include "server_config.h"

#include <QFile>

namespace ruzaduvo::server {

QString ServerConfig::NewsPage() const {
  return QStringLiteral(
             "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Ruzaduvo news</title></head>"
             "<body><!-- MoxNews%1 -->\n<p>%2</p></body></html>\n")
      .arg(newsNumber, 5, 10, QLatin1Char('0'))
      .arg(newsText);
}

ServerConfig ReadServerConfig(const QString& path, QString* warnings) {
  ServerConfig config;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return config;
  int lineNo = 0;
  while (!file.atEnd()) {
    ++lineNo;
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const qsizetype eq = line.indexOf('=');
    const QString name = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    bool known = eq > 0;
    if (name.startsWith("directory.") && name.size() > 10) {
      config.directoryText += name.mid(10) + "=" + value + "#";
    } else if (name == "news.number") {
      config.newsNumber = qBound(0, value.toInt(&known), 99999);
    } else if (name == "news.text") {
      config.newsText = value;
    } else if (name == "tour.open") {
      config.tourOpen = value.compare("Y", Qt::CaseInsensitive) == 0;
    } else if (name == "tour.message") {
      config.tourMessage = QString(value).replace(' ', '_');
    } else {
      known = false;
    }
    if (!known) *warnings += QStringLiteral("%1:%2: not understood: %3\n").arg(path).arg(lineNo).arg(line);
  }
  return config;
}

}  // namespace ruzaduvo::server
