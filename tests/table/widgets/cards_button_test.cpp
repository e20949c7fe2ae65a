#include "table/widgets/cards_button.h"

#include <QImage>
#include <gtest/gtest.h>

namespace ruzaduvo::table {
namespace {

TEST(CardsButton, TheSkinClassFollowsTheHeight) {
  struct Case {
    int height, skin;
  };
  for (const Case& c : {Case{20, 30}, Case{30, 30}, Case{31, 45}, Case{36, 45}, Case{45, 45}, Case{46, 60}, Case{80, 60}})
    EXPECT_EQ(SkinClassHeight(c.height), c.skin) << c.height;
  TMoxCardsButton button;
  button.SetHeightSB(2);
  EXPECT_EQ(button.height(), 60);
  button.SetHeightSB(1);
  EXPECT_EQ(button.height(), 45);
}

TEST(CardsButton, RecolouringTurnsTheRedSkinAndBrightensIt) {
  const QRgb red = qRgb(200, 30, 20);
  EXPECT_EQ(RecolourPixel(red, TColorSB::DRed, 0, false), red);
  EXPECT_EQ(RecolourPixel(red, TColorSB::DGreen, 0, false), qRgb(30, 200, 20));
  EXPECT_EQ(RecolourPixel(red, TColorSB::DBlue, 0, false), qRgb(20, 30, 200));
  // The cards colour: blue takes the old red, green goes, red keeps 70 %.
  EXPECT_EQ(RecolourPixel(red, TColorSB::DCards, 0, false), qRgb(140, 0, 200));
  // Brightening by 50 % goes half way to white.
  EXPECT_EQ(RecolourPixel(qRgb(100, 0, 200), TColorSB::DRed, 50, false), qRgb(177, 127, 227));
  // With the new buttons a white gloss far from red stays as it is.
  EXPECT_EQ(RecolourPixel(qRgb(250, 250, 250), TColorSB::DBlue, 50, true), qRgb(250, 250, 250));
  EXPECT_EQ(qAlpha(RecolourPixel(qRgba(200, 30, 20, 77), TColorSB::DBlue, 0, false)), 77);
}

TEST(CardsButton, ADisabledButtonDrawsItsCaptionSilver) {
  TMoxCardsButton button(QStringLiteral("WWWWWW"));
  button.resize(120, 30);
  button.SetFontColour(Qt::white);
  const QImage enabled = button.grab().toImage();
  button.setEnabled(false);
  const QImage disabled = button.grab().toImage();
  EXPECT_NE(enabled, disabled);
}

}  // namespace
}  // namespace ruzaduvo::table
