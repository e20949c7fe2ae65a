// The look the world windows share. In the graphic dialog style they sit on
// the dark cloth of the program's own dialogs with light text and gold
// titles; in the classic styles they keep the desktop's colours with dark
// blue titles. Their text grows with the window size, as every dialog's does.
#pragma once

#include <QPixmap>
#include <QString>
#include <string>

class QDialog;
class QLabel;
class QToolButton;
class QWidget;

namespace ruzaduvo::online {

struct WorldContext;

// Scales the dialog's font to the window size and gives it the style's
// colours.
void ApplyWorldLook(QDialog& dialog, const WorldContext& ctx);

// The frame of the mode buttons, and of the chosen one, in the graphic style.
void ApplyPictureButtonLook(QToolButton& button, const WorldContext& ctx);

// The dialog scale of the window size (1 for the small window).
double WorldScale(const WorldContext& ctx);

// One of the program's own pictures at its size times `scale`; a null pixmap
// while the picture does not exist.
QPixmap WorldPicture(const QString& name, double scale);

// The faces of the rows: the man's for "M".
QString FacePictureName(bool man);
// The flag of a country code.
QString FlagPictureOf(const std::string& code);

// A centred heading in a larger bold font.
QLabel* MakeWorldTitle(QWidget* parent, const WorldContext& ctx);

}  // namespace ruzaduvo::online
