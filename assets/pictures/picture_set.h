// The pictures the generator draws: the program's own set and the graphics
// pack, each as named pictures of one kind.
#pragma once

#include <QImage>
#include <QPainter>
#include <QList>
#include <QString>

#include "gif_writer.h"

namespace ruzaduvo::assets {

struct Picture {
  enum class Kind { Png, Jpeg, Gif };
  QString name;
  Kind kind = Kind::Png;
  QImage image;            // Png and Jpeg
  QList<GifFrame> frames;  // Gif
  QString hotSpot;         // cursors: "x,y" kept as PNG text "HotSpot"
  int cursorFrames = 0;    // animated cursors: frames in a horizontal strip
  int cursorDelayMs = 0;
};

inline Picture PngPicture(const QString& name, const QImage& image) {
  Picture picture;
  picture.name = name;
  picture.image = image;
  return picture;
}

inline Picture GifPicture(const QString& name, const QList<GifFrame>& frames) {
  Picture picture;
  picture.name = name;
  picture.kind = Picture::Kind::Gif;
  picture.frames = frames;
  return picture;
}

QList<Picture> OwnPictures();

// The program's logo, painted into a kLogoSize x kLogoSize box at the
// painter's origin (scale the painter for other sizes).
inline constexpr int kLogoSize = 128;
void PaintLogo(QPainter& p);

// The logo as the desktop's application icon "ruzaduvo": PNGs at the hicolor
// sizes in DIR/hicolor/NxN/apps/ and an SVG in DIR/hicolor/scalable/apps/.
bool WriteIcons(const QString& dir, QString* error);
QList<Picture> GraphPackPictures();

// Writes every picture into dir and a qrc listing them. In pack mode the
// aliases follow the pack convention (JPEG/<name>, GIF/<name>, <name>) under
// prefix "/"; otherwise every alias is the plain name under prefix "/own".
bool WritePictures(const QList<Picture>& pictures, const QString& dir, const QString& qrcName, bool packMode,
                   QString* error);

// A contact sheet of all pictures with their names, for looking at them.
QImage ContactSheet(const QList<Picture>& pictures);

}  // namespace ruzaduvo::assets
