#include "table/drawing/font_roles.h"

#include <QFontMetrics>
#include <QHash>

#include "common/rounding.h"

namespace ruzaduvo::table {

const FontSetting& FontRoles::Of(FontRole role) const {
  switch (role) {
    case FontRole::Decor: return decor;
    case FontRole::Serif: return serif;
    case FontRole::Fixed: return fixed;
    case FontRole::Conew: break;
  }
  return conew;
}

int FontRoles::ScaledFontSize(int base, FontRole role) const {
  return common::RoundHalfEven(base * Of(role).percent / 100.0);
}

QFont FontRoles::Font(FontRole role, int cellHeight, bool bold) const {
  return FontWithCellHeight(Of(role).name, cellHeight, bold);
}

void InstallFontSubstitutions() {
  QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans"),
                                                               QStringLiteral("Droid Sans Fallback")});
  QFont::insertSubstitutions(QStringLiteral("FixedSys"),
                             {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Droid Sans Fallback")});
  QFont::insertSubstitutions(QStringLiteral("Courier New"),
                             {QStringLiteral("Liberation Mono"), QStringLiteral("Droid Sans Fallback")});
  QFont::insertSubstitutions(QStringLiteral("Arial"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Droid Sans Fallback")});
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                             {QStringLiteral("Liberation Serif"), QStringLiteral("Droid Sans Fallback")});
}

QFont FontWithCellHeight(const QString& family, int cellHeight, bool bold) {
  // The ratio of cell height to pixel size is a property of the face; it is
  // measured once per face and weight.
  static QHash<QString, double> ratios;
  const QString key = family + (bold ? QStringLiteral("|b") : QStringLiteral("|r"));
  QFont font(family);
  font.setBold(bold);
  auto it = ratios.find(key);
  if (it == ratios.end()) {
    font.setPixelSize(100);
    it = ratios.insert(key, QFontMetrics(font).height() / 100.0);
  }
  font.setPixelSize(std::max(1, common::RoundHalfEven(std::max(1, cellHeight) / std::max(0.5, *it))));
  return font;
}

}  // namespace ruzaduvo::table
