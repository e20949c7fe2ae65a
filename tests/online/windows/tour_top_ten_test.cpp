// The tournament top ten offscreen against a real ruzaduvo-server on
// 127.0.0.1: its rows and the player's place in each order, and
// "No Connect" once the server is gone.
#include <QRadioButton>

#include "online/windows/tour_top_ten.h"
#include "online/windows/world_row_list.h"
#include "tour_windows_fixture.h"

namespace ruzaduvo::online {
namespace {

// A row as "place|flag|face|name|city|score", with "*" for the player's own.
std::string RowText(const WorldRow& r) {
  return QStringList{r.place, r.flag, r.face ? (r.man ? "M" : "W") : "", r.name, r.city, r.score}
             .join('|')
             .toStdString() +
         (r.own ? "*" : "");
}

class TourTopTen : public TourFixture {
 protected:
  // Eleven players P01..P11 with falling scores and ratings and rising
  // games, and this machine's Ann.B among them.
  void SetUp() override {
    StartClosedServer();
    Register("Ann.B", "Reno");
    AddTourPlayer("Ann.B", 55, 1400, 99);
    for (int i = 1; i <= 11; ++i) {
      const std::string nick = "P" + std::string(i < 10 ? "0" : "") + std::to_string(i);
      Register(nick, "City" + std::to_string(i));
      AddTourPlayer(nick, 110 - i * 10, 1600 - i * 10, i);
    }
  }
  std::vector<std::string> Rows(const TFormTourTop10& top) {
    std::vector<std::string> rows;
    for (const WorldRow& r : top.List()->Rows()) rows.push_back(RowText(r));
    return rows;
  }
};

TEST_F(TourTopTen, ShowsTheTenBestAndThePlaceOfEachOrder) {
  TFormTourTop10 top(*ctx_, "Ann.B", TourStanding{55, 1400, 99});
  EXPECT_EQ(top.windowTitle(), "Tournament Top Ten");
  top.show();
  Until([&] { return top.Loads() >= 1; });
  EXPECT_TRUE(top.OrderButton('s')->isChecked());
  std::vector<std::string> rows = Rows(top);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0], "1.|3-034|W|P01|City1|100");
  EXPECT_EQ(rows[5], "6.|3-034|W|Ann.B|Reno|55*");
  EXPECT_EQ(rows[9], "10.|3-034|W|P09|City9|20");
  EXPECT_EQ(top.PlaceView()->Place(), 6);
  EXPECT_TRUE(top.PlaceView()->ShowsMedal());

  top.OrderButton('r')->click();
  EXPECT_EQ(top.Order(), 'r');
  rows = Rows(top);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0], "1.|3-034|W|P01|City1|1590");
  EXPECT_EQ(top.PlaceView()->Place(), 12);  // below the ten: no medal
  EXPECT_FALSE(top.PlaceView()->ShowsMedal());
  EXPECT_EQ(top.PlaceView()->Text(), "Place:\n12");

  top.SetOrder('k');
  EXPECT_TRUE(top.OrderButton('k')->isChecked());
  rows = Rows(top);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], "1.|3-034|W|Ann.B|Reno|99*");
  EXPECT_EQ(top.PlaceView()->Place(), 1);

  server_->Stop();
  top.Load();
  EXPECT_TRUE(top.List()->Rows().empty());
  EXPECT_EQ(top.List()->Message(), "No Connect");
  EXPECT_EQ(top.PlaceView()->Text(), "No Connect");
  EXPECT_FALSE(top.PlaceView()->ShowsMedal());
}

// Without the player's own standing there is no value to ask the place of.
TEST_F(TourTopTen, WithoutTheStandingThePlaceIsNotAskedFor) {
  TFormTourTop10 top(*ctx_, "Ann.B", std::nullopt);
  top.Load();
  EXPECT_EQ(top.List()->Rows().size(), 10u);
  EXPECT_EQ(top.PlaceView()->Text(), "No Connect");
}

}  // namespace
}  // namespace ruzaduvo::online
