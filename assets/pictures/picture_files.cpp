#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTextStream>

#include "paint_kit.h"
#include "picture_set.h"

namespace ruzaduvo::assets {

bool WritePictures(const QList<Picture>& pictures, const QString& dir, const QString& qrcName, bool packMode,
                   QString* error) {
  if (!QDir().mkpath(dir)) {
    if (error) *error = "cannot create " + dir;
    return false;
  }
  QString qrc;
  QTextStream list(&qrc);
  list << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"" << (packMode ? "/" : "/own") << "\">\n";
  for (const Picture& picture : pictures) {
    QString file, alias = picture.name;
    switch (picture.kind) {
      case Picture::Kind::Png: {
        file = picture.name + ".png";
        QImageWriter writer(dir + "/" + file, "png");
        writer.setQuality(30);  // zlib level; the pictures are small
        QImage image = picture.image.convertToFormat(QImage::Format_ARGB32);
        if (!picture.hotSpot.isEmpty()) {
          image.setText("HotSpot", picture.hotSpot);
          image.setText("Frames", QString::number(picture.cursorFrames));
          image.setText("Delay", QString::number(picture.cursorDelayMs));
        }
        if (!writer.write(image)) {
          if (error) *error = file + ": " + writer.errorString();
          return false;
        }
        break;
      }
      case Picture::Kind::Jpeg: {
        file = picture.name + ".jpg";
        if (packMode) alias = "JPEG/" + picture.name;
        QImageWriter writer(dir + "/" + file, "jpeg");
        writer.setQuality(86);
        writer.setOptimizedWrite(true);
        if (!writer.write(picture.image.convertToFormat(QImage::Format_RGB32))) {
          if (error) *error = file + ": " + writer.errorString();
          return false;
        }
        break;
      }
      case Picture::Kind::Gif: {
        file = picture.name + ".gif";
        if (packMode) alias = "GIF/" + picture.name;
        if (!WriteGif(dir + "/" + file, picture.frames, error)) return false;
        break;
      }
    }
    list << "  <file alias=\"" << alias << "\">" << file << "</file>\n";
  }
  list << "</qresource>\n</RCC>\n";
  list.flush();
  QFile out(dir + "/" + qrcName);
  if (!out.open(QIODevice::WriteOnly) || out.write(qrc.toUtf8()) < 0) {
    if (error) *error = "cannot write " + out.fileName();
    return false;
  }
  return true;
}

QImage ContactSheet(const QList<Picture>& pictures) {
  // Each picture is shown at most 300 wide, on a checker so transparency shows.
  const int columnWidth = 320, maxHeight = 210;
  QList<QImage> shown;
  for (const Picture& picture : pictures) {
    QImage image = picture.kind == Picture::Kind::Gif ? picture.frames.first().image : picture.image;
    if (picture.kind == Picture::Kind::Gif && picture.frames.size() > 2) {
      // Show three frames side by side.
      const QImage& a = picture.frames[0].image;
      QImage row = Blank(a.width() * 3 + 8, a.height());
      QPainter p(&row);
      for (int k = 0; k < 3; ++k)
        p.drawImage(k * (a.width() + 4), 0, picture.frames[int(k * picture.frames.size() / 3)].image);
      image = row;
    }
    if (image.width() > 300 || image.height() > maxHeight)
      image = image.scaled(300, maxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else if (image.width() < 40 && image.height() < 40)
      image = image.scaled(image.width() * 2, image.height() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    shown << image;
  }
  const int columns = 6;
  QList<int> rowHeights;
  for (int i = 0; i < shown.size(); i += columns) {
    int h = 0;
    for (int k = i; k < std::min<int>(i + columns, int(shown.size())); ++k) h = std::max(h, shown[k].height());
    rowHeights << h + 22;
  }
  int total = 0;
  for (int h : rowHeights) total += h;
  QImage sheet(columns * columnWidth, total, QImage::Format_RGB32);
  sheet.fill(QColor(0x30, 0x30, 0x38));
  QPainter p(&sheet);
  p.setFont(Face("DejaVu Sans", 12));
  int y = 0;
  for (int i = 0; i < shown.size(); ++i) {
    int column = i % columns;
    if (column == 0 && i > 0) y += rowHeights[i / columns - 1];
    int x = column * columnWidth + 8;
    QRect area(x, y + 16, shown[i].width(), shown[i].height());
    for (int cy = area.top(); cy < area.bottom(); cy += 8)
      for (int cx = area.left(); cx < area.right(); cx += 8)
        p.fillRect(QRect(cx, cy, 8, 8).intersected(area),
                   ((cx - area.left()) / 8 + (cy - area.top()) / 8) % 2 ? QColor(0x88, 0x88, 0x88) : QColor(0xB0, 0xB0, 0xB0));
    p.drawImage(area.topLeft(), shown[i]);
    p.setPen(Qt::white);
    p.drawText(x, y + 13, pictures[i].name);
  }
  return sheet;
}

}  // namespace ruzaduvo::assets
