// The four font roles of the program ("decor", "serif", "fixed", "conew"),
// each a face name and a size percentage from the settings, and fonts made
// to a given cell height in pixels.
#pragma once

#include <QFont>
#include <QString>

namespace ruzaduvo::table {

enum class FontRole { Decor, Serif, Fixed, Conew };

struct FontSetting {
  QString name;
  int percent = 100;
};

struct FontRoles {
  FontSetting decor{QStringLiteral("Comic Sans MS"), 100};
  FontSetting serif{QStringLiteral("Comic Sans MS"), 100};
  FontSetting fixed{QStringLiteral("FixedSys"), 100};
  FontSetting conew{QStringLiteral("Courier New"), 100};

  const FontSetting& Of(FontRole role) const;
  // round(base x percentage / 100), halves to even.
  int ScaledFontSize(int base, FontRole role) const;
  // The role's face at this cell height (ascent + descent) in pixels.
  QFont Font(FontRole role, int cellHeight, bool bold = false) const;
};

// Maps the Windows face names kept in the settings to the Debian fonts the
// program installs with ("Comic Sans MS" to Comic Neue, and so on). Call once
// after the application object exists.
void InstallFontSubstitutions();

// A font of this face whose cell height is `cellHeight` pixels.
QFont FontWithCellHeight(const QString& family, int cellHeight, bool bold = false);

}  // namespace ruzaduvo::table
