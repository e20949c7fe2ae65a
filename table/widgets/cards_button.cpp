#include "table/widgets/cards_button.h"

#include <QEnterEvent>
#include <QPainter>
#include <algorithm>

#include "table/drawing/own_picture.h"

namespace ruzaduvo::table {

QRgb RecolourPixel(QRgb pixel, TColorSB colour, int light, bool nata) {
  int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  const int a = qAlpha(pixel);
  // The skins are drawn in red; with the new buttons only the pixels near
  // pure red (not the white gloss or the dark rim) take the colour.
  const int dr = 255 - r;
  const bool reddish = dr * dr + g * g + b * b < 180 * 180;
  if (nata && !reddish) return pixel;
  switch (colour) {
    case TColorSB::DRed: break;
    case TColorSB::DGreen: std::swap(r, g); break;
    case TColorSB::DBlue: std::swap(r, b); break;
    case TColorSB::DNavy: {
      const int old = r;
      r = g / 2;
      g = g / 2;
      b = old * 2 / 3;
      break;
    }
    case TColorSB::DYellow: g = std::max(g, r * 85 / 100); break;
    case TColorSB::DViolet: b = r * 85 / 100; break;
    case TColorSB::DOrang: g = std::max(g, r / 2); break;
    case TColorSB::DCards: {
      const int old = r;
      if (nata) {
        b = old;
        g = g * 70 / 100;
        r = r * 60 / 100;
      } else {
        b = old;
        g = 0;
        r = r * 70 / 100;
      }
      break;
    }
  }
  if (light > 0) {
    r += (255 - r) * light / 100;
    g += (255 - g) * light / 100;
    b += (255 - b) * light / 100;
  }
  return qRgba(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255), a);
}

QImage RecolourSkin(const QImage& red, TColorSB colour, int light, bool nata) {
  if (red.isNull() || (colour == TColorSB::DRed && light == 0)) return red;
  QImage out = red.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) line[x] = RecolourPixel(line[x], colour, light, nata);
  }
  return out;
}

int SkinClassHeight(int buttonHeight) {
  if (buttonHeight <= 30) return 30;
  if (buttonHeight <= 45) return 45;
  return 60;
}

TMoxCardsButton::TMoxCardsButton(QWidget* parent) : QPushButton(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setFocusPolicy(Qt::TabFocus);
  resize(100, 30);
}

TMoxCardsButton::TMoxCardsButton(const QString& caption, QWidget* parent) : TMoxCardsButton(parent) {
  setText(caption);
}

void TMoxCardsButton::SetColorSB(TColorSB colour) {
  if (colour_ == colour) return;
  colour_ = colour;
  Reskin();
}

void TMoxCardsButton::SetHeightSB(int heightClass) {
  resize(width(), heightClass <= 0 ? 30 : heightClass == 1 ? 45 : 60);
}

void TMoxCardsButton::SetKLightSB(int percent) {
  if (light_ == percent) return;
  light_ = percent;
  Reskin();
}

void TMoxCardsButton::SetNata(bool on) {
  if (nata_ == on) return;
  nata_ = on;
  Reskin();
}

void TMoxCardsButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  Reskin();
}

void TMoxCardsButton::Reskin() {
  const int h = std::max(1, height());
  const int cls = SkinClassHeight(h);
  const QString base = QString(nata_ ? "Q" : "R") + QString::number(cls - 1);
  const auto mode = smooth_ ? Qt::SmoothTransformation : Qt::FastTransformation;
  auto part = [&](const char* suffix, bool cap) {
    const QImage red = OwnPicture(base + suffix);
    if (red.isNull()) return QImage();
    const int w = cap ? std::max(1, red.width() * h / cls) : red.width();
    const QImage sized = red.height() == h && !cap ? red : red.scaled(w, h, Qt::IgnoreAspectRatio, mode);
    return RecolourSkin(sized, colour_, light_, nata_);
  };
  left_ = part("_L", true);
  right_ = part("_R", true);
  middle_ = part("_2", false);
  update();
}

void TMoxCardsButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
  const int w = width(), h = height();
  const int lw = std::min(left_.width(), w / 2), rw = std::min(right_.width(), w / 2);
  if (!middle_.isNull()) p.drawImage(QRect(lw, 0, std::max(0, w - lw - rw), h), middle_);
  if (!left_.isNull()) p.drawImage(QRect(0, 0, lw, h), left_);
  if (!right_.isNull()) p.drawImage(QRect(w - rw, 0, rw, h), right_);
  if (!glyph_.isNull()) {
    const int gh = std::min(glyph_.height(), h - 2);
    const int gw = glyph_.width() * gh / std::max(1, glyph_.height());
    p.drawImage(QRect(lw / 2 + 2, (h - gh) / 2, gw, gh), glyph_);
  }
  QColor colour = fontColour_;
  if (!isEnabled() && grayDis_) colour = QColor(0xC0, 0xC0, 0xC0);
  else if (hover_ && lightFont_ && isEnabled()) colour = mouseColour_;
  // A caption wider than the button is drawn smaller rather than cut.
  const QRect textRect = rect().adjusted(lw / 2, 0, -rw / 2, 0);
  QFont f = font();
  for (int guard = 0; guard < 20 && QFontMetrics(f).horizontalAdvance(text()) > textRect.width(); ++guard) {
    if (f.pixelSize() > 0) f.setPixelSize(std::max(6, f.pixelSize() * 9 / 10));
    else f.setPointSizeF(std::max(5.0, f.pointSizeF() * 0.9));
  }
  p.setFont(f);
  p.setPen(QColor(0, 0, 0, 110));
  p.drawText(textRect.translated(1, 1), Qt::AlignCenter | Qt::TextSingleLine, text());
  p.setPen(colour);
  p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text());
  if (OnDrawButton) OnDrawButton(p);
  if (kontur_ && hasFocus()) {
    p.setPen(QPen(QColor::fromRgb(RecolourPixel(qRgb(255, 64, 64), colour_, 0, false)), 1, Qt::DotLine));
    p.drawRoundedRect(rect().adjusted(2, 2, -3, -3), 4, 4);
  }
}

void TMoxCardsButton::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  hover_ = true;
  update();
  if (OnMouseEnter) OnMouseEnter();
}

void TMoxCardsButton::leaveEvent(QEvent* event) {
  QPushButton::leaveEvent(event);
  hover_ = false;
  update();
  if (OnMouseLeave) OnMouseLeave();
}

}  // namespace ruzaduvo::table
