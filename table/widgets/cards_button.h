// TMoxCardsButton: the program's owner-drawn push button. A skin of three
// pictures (left cap, stretched middle, right cap) drawn in red and
// recoloured to the button's colour, a centred caption, hover and disabled
// colours.
#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <functional>

namespace ruzaduvo::table {

enum class TColorSB { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };

// Recolours one pixel of a red skin to the hue, then brightens it by
// `light` percent towards white. With `nata` only reddish pixels change.
QRgb RecolourPixel(QRgb pixel, TColorSB colour, int light, bool nata);
QImage RecolourSkin(const QImage& red, TColorSB colour, int light, bool nata);

// The skin height class of a button: "29" up to 30 pixels, "44" up to 45,
// else "59"; and the height of that class's pictures.
int SkinClassHeight(int buttonHeight);

class TMoxCardsButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TMoxCardsButton(QWidget* parent = nullptr);
  TMoxCardsButton(const QString& caption, QWidget* parent = nullptr);

  void SetColorSB(TColorSB colour);
  TColorSB ColorSB() const { return colour_; }
  void SetHeightSB(int heightClass);  // 0..2: 30, 45 or 60 pixels
  void SetKLightSB(int percent);
  int KLightSB() const { return light_; }
  void SetColorMouse(const QColor& colour) { mouseColour_ = colour; update(); }
  void SetLightFont(bool on) { lightFont_ = on; }
  void SetGrayDis(bool on) { grayDis_ = on; update(); }
  void SetKontur(bool on) { kontur_ = on; update(); }
  void SetSmooth(bool on) { smooth_ = on; update(); }
  void SetNata(bool on);
  bool Nata() const { return nata_; }
  void SetFontColour(const QColor& colour) { fontColour_ = colour; update(); }
  void SetGlyph(const QImage& glyph) { glyph_ = glyph; update(); }
  bool Hovered() const { return hover_; }

  std::function<void(QPainter&)> OnDrawButton;
  std::function<void()> OnMouseEnter, OnMouseLeave;

  QSize sizeHint() const override { return {100, 30}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Reskin();

  TColorSB colour_ = TColorSB::DRed;
  int light_ = 0;
  QColor mouseColour_{255, 255, 0};
  QColor fontColour_{255, 255, 255};
  bool lightFont_ = true;
  bool grayDis_ = true;
  bool kontur_ = false;
  bool smooth_ = true;
  bool nata_ = false;
  bool hover_ = false;
  QImage glyph_;
  QImage left_, middle_, right_;  // the recoloured skin at the button's height
};

}  // namespace ruzaduvo::table
