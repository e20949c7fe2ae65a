#include <QSet>

#include "radio_art.h"

namespace ruzaduvo::assets::radio {

QStringList ListLogoNames(const QByteArray& list) {
  QStringList names{kUnknownLogo, kDefaultStationLogo};
  QSet<QString> seen(names.begin(), names.end());
  for (QByteArray line : list.split('\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    // The logo stands between the 5th and the 6th "#".
    const QList<QByteArray> fields = line.split('#');
    QString name = fields.size() > 5 ? QString::fromLatin1(fields[5].trimmed()) : QString();
    if (name.isEmpty()) name = kUnknownLogo;
    if (!seen.contains(name)) {
      seen.insert(name);
      names << name;
    }
  }
  return names;
}

}  // namespace ruzaduvo::assets::radio
