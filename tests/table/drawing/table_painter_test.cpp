#include "table/drawing/table_painter.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace ruzaduvo::table {
namespace {

using engine::CardCode;
using engine::StarKind;

class Painter : public ::testing::Test {
 protected:
  void SetUp() override {
    art_.SetTableSize(1, 1.0, {760, 500});
    art_.LoadBackground(1);
    art_.LoadCardSet();
    painter_.SetScales(ScalesFor(1));
    painter_.LayOutTable();
  }
  const QImage& Panel(int seat) { return painter_.AreaPicture(seat == 1 ? Area::Tab1 : Area::Tab2); }

  packs::Artwork art_;
  engine::GameState state_;
  TablePainter painter_{art_, state_};
};

TEST_F(Painter, ScorePanelFieldsKeepOrClearAsTheirValuesSay) {
  painter_.DrawScorePanel(1, true, 5, 3, engine::kPanelKeepField, 8, StarKind::RedStar);
  const QImage shown = Panel(1);
  // Every field "left as it is": nothing changes.
  painter_.DrawScorePanel(1, false, engine::kPanelKeepField, engine::kPanelKeepField, engine::kPanelKeepField,
                          engine::kPanelKeepField, StarKind::KeepMiddle);
  EXPECT_EQ(Panel(1), shown);
  // Cleared fields show the panel without them; a fresh panel with a kept
  // field shows it covered by the picture: the same empty panel.
  painter_.DrawScorePanel(1, false, engine::kPanelClearField, engine::kPanelClearField, engine::kPanelKeepField,
                          engine::kPanelClearField, StarKind::ClearMiddle);
  const QImage cleared = Panel(1);
  EXPECT_NE(cleared, shown);
  painter_.DrawScorePanel(1, true, engine::kPanelKeepField, engine::kPanelKeepField, engine::kPanelKeepField,
                          engine::kPanelKeepField, StarKind::ClearMiddle);
  EXPECT_EQ(Panel(1), cleared);
}

TEST_F(Painter, ATotalOfZeroDiffersFromPlusAndMinus) {
  QImage totals[3];
  int values[3] = {0, 5, -5};
  for (int i = 0; i < 3; ++i) {
    painter_.DrawScorePanel(2, true, values[i], engine::kPanelClearField, engine::kPanelKeepField,
                            engine::kPanelClearField, StarKind::ClearMiddle);
    totals[i] = Panel(2);
  }
  EXPECT_NE(totals[0], totals[1]);
  EXPECT_NE(totals[1], totals[2]);
}

TEST_F(Painter, AnEmptyBubbleTextOnlyClearsTheBubble) {
  const QImage clean = painter_.AreaPicture(Area::Say1);
  painter_.SayBubble(1, QStringLiteral("Carry two cards"), 'r');
  EXPECT_NE(painter_.AreaPicture(Area::Say1), clean);
  painter_.SayBubble(1, QString(), 'r');
  EXPECT_EQ(painter_.AreaPicture(Area::Say1), clean);
}

TEST_F(Painter, AFaceDownHandDrawsBacksOnlyForItsRealCards) {
  state_.HandCount[1] = 3;
  state_.HandCards[1][1] = CardCode{'5', engine::kSuitHearts};
  state_.HandCards[1][2] = engine::kEmptyCard;
  state_.HandCards[1][3] = CardCode{engine::kRankKing, engine::kSuitSpades};
  painter_.DrawHand(1, false);
  const QImage& row = painter_.AreaPicture(Area::Hand1);
  const RowPlaces x = LayOutHandRow(0, row.width(), 3, art_.CardWidth());
  const QRgb background = art_.TableBackground().pixel(painter_.Layout().HandRect(1).topLeft() + QPoint(x[2] + 35, 50));
  EXPECT_EQ(row.pixel(x[2] + 35, 50), background);   // the empty slot shows the table
  EXPECT_NE(row.pixel(x[1] + 35, 50), background);   // a back
  EXPECT_EQ(painter_.CardAtX(1, painter_.Layout().HandRect(1).left() + x[2] + 5), 0);
  EXPECT_EQ(painter_.CardAtX(1, painter_.Layout().HandRect(1).left() + x[3] + 5), 3);
}

TEST_F(Painter, AFlightFromTheBottomHandStartsWhereTheCardWasBeforeTheRedraw) {
  state_.HandCount[2] = 2;
  state_.HandCards[2][1] = CardCode{'5', engine::kSuitHearts};
  state_.HandCards[2][2] = CardCode{'6', engine::kSuitHearts};
  painter_.DrawHand(2, true);
  const int before = painter_.Layout().HandRect(2).left() + LayOutHandRow(0, 560, 2, 71)[2];
  state_.HandCount[2] = 1;
  painter_.DrawHand(2, true);
  EXPECT_EQ(painter_.CardPoint({engine::CardPlace::Kind::Hand, 2, 2}, false).x(), before);
  // The opponent's cards and cards coming home use the middle of the row.
  const QRect top = painter_.Layout().HandRect(1);
  EXPECT_EQ(painter_.CardPoint({engine::CardPlace::Kind::Hand, 1, 3}, false), QPoint(top.left() + 144, top.top()));
}

}  // namespace
}  // namespace ruzaduvo::table

namespace ruzaduvo::table {
namespace {

TEST_F(Painter, ChatLinesScrollUpAndALongLineIsShortenedWithDots) {
  painter_.ShowChatStrip(true, true);
  for (int i = 1; i <= 5; ++i) painter_.AddChatLine(1 + i % 2, "s" + QString::number(i));
  EXPECT_EQ(painter_.ChatLine(1), "2");  // line 1 scrolled away
  EXPECT_EQ(painter_.ChatLine(4), "5");
  painter_.AddChatLine(2, QStringLiteral("sA rather long line that cannot fit"));
  const QString shown = painter_.ChatLine(4);
  EXPECT_TRUE(shown.endsWith("...")) << shown.toStdString();
  EXPECT_TRUE(QStringLiteral("A rather long line that cannot fit").startsWith(shown.chopped(3)));
  EXPECT_LE(QFontMetrics(painter_.Fonts().Font(FontRole::Serif, 14)).horizontalAdvance(shown), 85);
  painter_.AddChatLine(1, QStringLiteral("sok"));
  EXPECT_EQ(painter_.ChatLine(4), "ok");
}

}  // namespace
}  // namespace ruzaduvo::table
