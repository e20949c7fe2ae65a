// The program's own pictures by name, loaded once and kept for the run.
#pragma once

#include <QImage>
#include <QString>

namespace ruzaduvo::table {

// The compiled-in picture ":/own/<name>"; a null picture for an unknown name.
const QImage& OwnPicture(const QString& name);

// The picture resampled to the size (ResizePng) unless it has it already.
QImage OwnPictureAt(const QString& name, int width, int height);

}  // namespace ruzaduvo::table
