// The graphics pack's decoration of a dialog: in the dialog designs 2 to 4
// the background "GForm" + the dialog's name from "MoxCGraph1.dll". Without
// the pack the dialog keeps the plain look of design 1.
#pragma once

#include <QImage>
#include <QString>

namespace ruzaduvo::online {

struct WorldContext;

struct DialogDecoration {
  QImage background;  // "GForm" + name; null in design 1 or without the pack
  QImage side;        // "GForm" + name + "L", the side picture
};

DialogDecoration LoadDialogDecoration(const WorldContext& ctx, const QString& dialogName);

}  // namespace ruzaduvo::online
