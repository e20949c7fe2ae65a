// Pictures of the main window for a recording: the client area as the
// window paints it, or the piece of the screen the whole window covers.
#pragma once

#include <QImage>
#include <QWidget>

namespace ruzaduvo::gif {

// The settings' capture modes.
inline constexpr int kCaptureWindow = 1;  // the client area only
inline constexpr int kCaptureScreen = 2;  // the screen rectangle of the window, frame and caption included

// Takes a picture (Format_RGB32) into `into`, reusing its memory when no one
// else holds it. False when none could be taken (no screen, nothing shown).
bool TakeWindowPicture(QWidget& window, int mode, QImage& into);

// Equal pictures: the same size and format and the same bytes.
bool SamePicture(const QImage& a, const QImage& b);

}  // namespace ruzaduvo::gif
