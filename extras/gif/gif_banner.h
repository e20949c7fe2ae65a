// The banner shown while a recorded deal is written: a 175 x 40 picture in
// the middle of the window, the table background under it, the bar picture
// over that and the red caption.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace ruzaduvo::gif {

inline constexpr int kBannerWidth = 175;
inline constexpr int kBannerHeight = 40;

// What the window gives the banner, in its current artwork and language.
struct GifBannerLook {
  QImage tableBackground;  // the table picture at the window's size
  QImage bar;              // "AdvBar3", resampled to the banner's size
  QString text;            // "Creating a GIF..."
  QFont font;              // the decor face at the height of a 20 serif font
};

// The banner's place in a window with this client size.
QRect GifBannerRect(const QSize& client);

// The banner as it stands at `place`.
QImage ComposeGifBanner(const GifBannerLook& look, const QRect& place);

}  // namespace ruzaduvo::gif
