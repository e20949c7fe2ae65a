// The desktop's application icon: the logo drawn afresh at each size rather
// than scaled from one picture, so the small ones stay sharp.
#include <QDir>
#include <QImageWriter>
#include <QSvgGenerator>

#include "picture_set.h"

namespace ruzaduvo::assets {

namespace {

// The sizes the hicolor theme's folders hold for applications.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString MakeFolder(const QString& dir, const QString& size, QString* error) {
  const QString folder = dir + "/hicolor/" + size + "/apps";
  if (!QDir().mkpath(folder)) {
    if (error) *error = "cannot create " + folder;
    return {};
  }
  return folder;
}

}  // namespace

bool WriteIcons(const QString& dir, QString* error) {
  for (int size : kIconSizes) {
    const QString folder = MakeFolder(dir, QString("%1x%1").arg(size), error);
    if (folder.isEmpty()) return false;
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
      QPainter p(&icon);
      p.scale(double(size) / kLogoSize, double(size) / kLogoSize);
      PaintLogo(p);
    }
    QImageWriter writer(folder + "/ruzaduvo.png", "png");
    if (!writer.write(icon.convertToFormat(QImage::Format_ARGB32))) {
      if (error) *error = writer.fileName() + ": " + writer.errorString();
      return false;
    }
  }
  const QString folder = MakeFolder(dir, "scalable", error);
  if (folder.isEmpty()) return false;
  QSvgGenerator svg;
  svg.setFileName(folder + "/ruzaduvo.svg");
  svg.setSize(QSize(kLogoSize, kLogoSize));
  svg.setViewBox(QRect(0, 0, kLogoSize, kLogoSize));
  svg.setTitle("Ruzaduvo");
  svg.setDescription("The Ruzaduvo cribbage game");
  QPainter p;
  if (!p.begin(&svg)) {
    if (error) *error = "cannot write " + svg.fileName();
    return false;
  }
  PaintLogo(p);
  if (!p.end()) {
    if (error) *error = "cannot write " + svg.fileName();
    return false;
  }
  return true;
}

}  // namespace ruzaduvo::assets
