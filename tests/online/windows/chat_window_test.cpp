// The chat window offscreen against a real server: the boxes as the rows
// came, sending from the field, the option that puts the newest message at
// the bottom, the profile that may write, and the 15-second pause.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "assets/pictures/own_pictures.h"
#include "chat_fixture.h"
#include "online/windows/chat_box_list.h"
#include "online/windows/chat_window.h"
#include "settings/settings_file.h"

namespace ruzaduvo::online {
namespace {

class ChatWindow : public ChatServer {
 protected:
  ChatWindow() : home_("chat_window") {
    assets::InitOwnPictures();
    values_ = settings::DefaultSettings();
    values_.TopTenName = "Ann";
    values_.LocalCity = "Riga";
    values_.LocalCountry = "1-016";
    values_.LocalSex = "W";
    store_ = std::make_unique<settings::SettingsStore>(values_, home_.path() / settings::kSettingsFileName);
  }

  void SetUp() override {
    ChatServer::SetUp();
    ctx_ = std::make_unique<WorldContext>(WorldContext{*client_, *store_, account_, home_.path(), [this] {
                                                         if (onPassport_) onPassport_();
                                                       }});
    ctx_->tell = [this](QWidget*, const QString& text) { told_ << text; };
  }

  std::unique_ptr<TFormChat> Open() {
    auto window = std::make_unique<TFormChat>(*ctx_, state_, shared_.path(), QImage(), QImage());
    const int loads = window->Loads();
    EXPECT_TRUE(Until([&] { return window->Loads() > loads; }));
    return window;
  }

  testing::TempFolder home_;
  settings::Settings values_;
  std::unique_ptr<settings::SettingsStore> store_;
  AccountSession account_;
  std::unique_ptr<WorldContext> ctx_;
  std::function<void()> onPassport_;
  QStringList told_;
  ChatNewsState state_;
};

TEST_F(ChatWindow, ShowsTheRowsWithSpacesAndMarksWhatIsNew) {
  Post(1, "Bob", "old_one", "2-005", "M");
  Post(2, "Eve", "new_one?");
  state_.newAbove = 1;
  auto window = Open();
  const ChatBoxes& boxes = window->List()->Boxes();
  EXPECT_EQ(boxes[0].number, 2);
  EXPECT_EQ(boxes[0].line1, "Riga : 9:05 01.02.2026 Cribbage 5.7f : Eve");
  EXPECT_EQ(boxes[0].line2, "new one?");
  EXPECT_TRUE(boxes[0].isNew);
  EXPECT_FALSE(boxes[1].isNew);
  EXPECT_TRUE(boxes[1].man);
  EXPECT_FALSE(boxes[2].filled);
  EXPECT_EQ(state_.newestNumber, 2);
  EXPECT_EQ(window->windowTitle(), "Mox Games Chat");
  EXPECT_TRUE(window->List()->Message().isEmpty());
}

TEST_F(ChatWindow, SendsWhatIsTypedAndShowsItBack) {
  Post(6, "Bob", "hello");
  auto window = Open();
  ASSERT_TRUE(window->Edit()->isEnabled());
  QTest::keyClicks(window->Edit(), "hi there?");
  QTest::keyClick(window->Edit(), Qt::Key_Return);
  EXPECT_TRUE(Until([&] { return window->Edit()->text().isEmpty(); }));
  EXPECT_TRUE(told_.isEmpty()) << told_.join('\n').toStdString();

  TMoxRecords rows;
  ASSERT_TRUE(client_->ReadRecords(kChatGameNumber, rows));
  EXPECT_EQ(rows[0].Score, 7);
  EXPECT_EQ(rows[0].Nick, "Ann");
  EXPECT_EQ(rows[0].R10, "hi_there_");
  EXPECT_EQ(window->List()->Boxes()[0].line2, "hi there ");
  EXPECT_TRUE(window->List()->Boxes()[0].isNew);  // shown before it was taken as seen
  // The own message is the newest seen; once in 15 seconds.
  EXPECT_EQ(state_.newestNumber, 7);
  EXPECT_EQ(SharedFile(kChatSeenFileName), "7\r\n0\r\n0\r\n");
  EXPECT_FALSE(window->Edit()->isEnabled());
  EXPECT_TRUE(window->RefreshButton()->isHidden());
  window->TimerTick();
  EXPECT_TRUE(window->Edit()->isEnabled());
  EXPECT_FALSE(window->RefreshButton()->isHidden());
  EXPECT_EQ(window->PauseTimer()->interval(), 15000);
}

TEST_F(ChatWindow, WithTheOptionTheNewestMessageIsAtTheBottom) {
  for (int n = 1; n <= 3; ++n) Post(n, "Bob", "message_" + std::to_string(n));
  auto window = Open();
  EXPECT_EQ(window->List()->Boxes()[0].number, 3);
  const int loads = window->Loads();
  window->BottomOption()->click();
  EXPECT_EQ(window->Loads(), loads + 1);
  const ChatBoxes& boxes = window->List()->Boxes();
  EXPECT_EQ(boxes[9].number, 3);
  EXPECT_EQ(boxes[7].number, 1);
  EXPECT_FALSE(boxes[6].filled);
  EXPECT_EQ(SharedFile(kChatSeenFileName), "1\r\n1\r\n0\r\n");
  EXPECT_FALSE(window->BottomOption()->isEnabled());  // until the next tick
  window->TimerTick();
  EXPECT_TRUE(window->BottomOption()->isEnabled());

  window->OpenOption()->click();
  EXPECT_EQ(SharedFile(kChatSeenFileName), "1\r\n1\r\n1\r\n");
  EXPECT_TRUE(state_.chatFile.openByItself);
}

TEST_F(ChatWindow, OnlyAProfileThatPassesTheNameCheckMayWrite) {
  values_.TopTenName = "X";  // one character is no nick
  auto window = Open();
  EXPECT_FALSE(window->Edit()->isEnabled());
  EXPECT_FALSE(window->SendButton()->isEnabled());
  onPassport_ = [this] { values_.TopTenName = "Иван"; };  // Cyrillic may write here
  window->PassportButton()->click();
  EXPECT_TRUE(window->Edit()->isEnabled());
  values_.LocalCity = "";
  window->TimerTick();
  EXPECT_FALSE(window->Edit()->isEnabled());
}

TEST_F(ChatWindow, RefreshReadsAgainAndWaitsForTheTimer) {
  auto window = Open();
  EXPECT_FALSE(window->List()->Boxes()[0].filled);  // an empty chat
  Post(1, "Bob", "now");
  const int loads = window->Loads();
  window->RefreshButton()->click();
  EXPECT_EQ(window->Loads(), loads + 1);
  EXPECT_EQ(window->List()->Boxes()[0].number, 1);
  EXPECT_TRUE(window->RefreshButton()->isHidden());
}

TEST_F(ChatWindow, WithoutTheServerItSaysSoAndKeepsTheText) {
  auto window = Open();
  server_->Stop();
  window->RefreshButton()->click();
  EXPECT_EQ(window->List()->Message(), "No Connect");
  QTest::keyClicks(window->Edit(), "lost");
  window->SendButton()->click();
  ASSERT_EQ(told_.size(), 1);
  EXPECT_EQ(told_[0], "Unable to send a message!");
  EXPECT_EQ(window->Edit()->text(), "lost");
  EXPECT_TRUE(window->Edit()->isEnabled());
}

}  // namespace
}  // namespace ruzaduvo::online
