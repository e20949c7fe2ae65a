/*
 * Gives world dialogs and their mode buttons the graphic style's look only when that design is
 * chosen; otherwise only the font is scaled. Resource pictures are loaded at a scale through one
 * cache shared by every caller, and titles take a colour that follows the same style choice.
 */
#include "online/windows/world_look.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <cmath>

#include "online/windows/world_context.h"
#include "words/countries.h"
#include "words/dialog_kit.h"

namespace ruzaduvo::online {

void ApplyWorldLook(QDialog& dialog, const WorldContext& ctx) {
  // The font is scaled in every style; the early return below skips only the colours.
  dialogs::ScaleDialogFont(&dialog, ctx.WindowSizeMode());
  if (!ctx.GraphicStyle()) return;
  // The cloth of the program's own dialogs, through the palette: a style
  // sheet on the dialog would keep its children at the unscaled font.
  QLinearGradient cloth(0, 0, 0, 1);
  // ObjectMode maps the 0-to-1 gradient onto the dialog's whole height, so the cloth stretches as
  // the dialog is resized.
  cloth.setCoordinateMode(QGradient::ObjectMode);
  cloth.setColorAt(0, QColor(0x1D, 0x6B, 0x3A));
  cloth.setColorAt(1, QColor(0x0C, 0x3D, 0x20));
  QPalette palette = dialog.palette();
  palette.setBrush(QPalette::Window, cloth);
  palette.setColor(QPalette::WindowText, QColor(0xF4, 0xEC, 0xD0));
  dialog.setPalette(palette);
  dialog.setAutoFillBackground(true);
}

void ApplyPictureButtonLook(QToolButton& button, const WorldContext& ctx) {
  if (!ctx.GraphicStyle()) return;
  button.setStyleSheet(QStringLiteral(
      "QToolButton { background: rgba(0, 0, 0, 60); border: 1px solid #5f8f5f; border-radius: 5px; color: #f4ecd0; }"
      "QToolButton:checked { background: rgba(255, 216, 96, 90); border: 2px solid #ffd860; }"));
}

double WorldScale(const WorldContext& ctx) { return dialogs::DialogFontScale(ctx.WindowSizeMode()); }

QPixmap WorldPicture(const QString& name, double scale) {
  // Pictures that exist are kept; a missing one is asked for again, since the
  // program may register its pictures later.
  static QHash<QString, QPixmap> cache;
  const QString key = name + '@' + QString::number(scale);
  if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;
  const QImage picture(QStringLiteral(":/own/") + name);
  if (picture.isNull()) return {};
  // Each side is scaled and rounded separately, which is why the aspect ratio is ignored: a 30 by
  // 20 picture at scale 1.25 becomes 38 by 25, since 37.5 rounds up.
  const QSize size(int(std::lround(picture.width() * scale)), int(std::lround(picture.height() * scale)));
  // At scale 1 the sizes match and the image is converted without resampling.
  QPixmap scaled = QPixmap::fromImage(
      size == picture.size() ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  cache.insert(key, scaled);
  return scaled;
}

QString FacePictureName(bool man) { return man ? QStringLiteral("GFaceM") : QStringLiteral("GFaceW"); }

QString FlagPictureOf(const std::string& code) { return QString::fromStdString(words::FlagPictureName(code)); }

QLabel* MakeWorldTitle(QWidget* parent, const WorldContext& ctx) {
  auto* title = new QLabel(parent);
  title->setObjectName("WorldTitle");
  title->setAlignment(Qt::AlignCenter);
  QFont font = parent->font();
  // The size is taken from the parent's font as it is when the title is made: 1.25 times a
  // 10-point font gives 12.5 points.
  font.setPointSizeF(font.pointSizeF() * 1.25);
  font.setBold(true);
  title->setFont(font);
  QPalette palette = title->palette();
  palette.setColor(QPalette::WindowText, ctx.GraphicStyle() ? QColor(0xFF, 0xD8, 0x60) : QColor(0x00, 0x00, 0x80));
  title->setPalette(palette);
  return title;
}

}  // namespace ruzaduvo::online
