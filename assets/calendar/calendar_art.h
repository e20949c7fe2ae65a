// The painters of the calendar pack's pictures.
#pragma once

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <functional>

namespace ruzaduvo::assets::calendar {

// A row picture (54 × 54) drawn on a 100 × 100 grid at four times the size,
// scaled down smoothly and given a soft shadow.
QImage Sketch(const std::function<void(QPainter&)>& draw);
// A row picture made of an emoji, with the same shadow.
QImage EmojiPicture(const QString& glyph, QStringList* problems);
// A picture of the given size with the row pictures' soft shadow below it.
QImage Shadowed(const QImage& image);

// The empty tear-off leaf, 60 × 100.
QImage CalendarLeaf();

enum class Nation { Russia, Usa, France, Spain, Germany, Britain };
// The national flag on a short pole, its cloth gently waving.
QImage FlagPicture(Nation nation);

// Pictures drawn without the emoji font.
QImage OrderStar();         // red star on a red ribbon
QImage StGeorgeRibbon();    // black and orange looped ribbon
QImage PaintedEggs();
QImage OrthodoxDome();      // onion dome under an Orthodox cross
QImage BethlehemStar();
QImage StarShield();        // shield in the Russian colours with a gold star
QImage StarSpangledFireworks();
QImage LatinCross();
QImage MarchEight();        // a pink "8" with mimosa

// Pictures that combine an emoji with drawing.
QImage DoveOverWater(QStringList* problems);
QImage ColouredNotes(QStringList* problems);
QImage MotherWithFlowers(QStringList* problems);
QImage CandleWithHalo(QStringList* problems);

}  // namespace ruzaduvo::assets::calendar
