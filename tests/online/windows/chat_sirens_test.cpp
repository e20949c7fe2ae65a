// The beacons of the menu screen against a real server: their pictures from
// the graphics pack, what shows at each scale, the checks on entering the
// menu and on the calendar's ticks, and the news page and chat window they
// open.
#include <QApplication>
#include <QTimer>

#include "assets/pictures/own_pictures.h"
#include "chat_fixture.h"
#include "online/windows/chat_news_sirens.h"
#include "online/windows/chat_window.h"
#include "online/windows/siren_views.h"
#include "settings/settings_file.h"

namespace ruzaduvo::online {
namespace {

TEST(ChatArtwork, TheBeaconsAndTheShelfComeFromTheGraphicsPack) {
  const ChatArtwork art = LoadChatArtwork(packs::PackFolders{});
  QWidget owner;
  for (const QByteArray& gif : {art.newsSiren, art.chatSiren}) {
    SirenLamp lamp(&owner, Qt::blue);
    lamp.SetAnimation(gif);
    EXPECT_GT(lamp.FrameCount(), 1);
    EXPECT_EQ(lamp.Size().width(), 30);
  }
  EXPECT_EQ(art.shelf.size(), QSize(220, 125));
  EXPECT_EQ(art.newsIcon.size(), QSize(72, 72));
  EXPECT_EQ(art.chatIcon.size(), QSize(72, 72));
  EXPECT_EQ(art.windowIcon.size(), QSize(48, 48));
  EXPECT_EQ(art.newBadge.size(), QSize(24, 12));

  // Without the pack a beacon is a plain lamp, and still turns.
  SirenLamp plain(&owner, Qt::red);
  plain.SetAnimation(QByteArray("not a picture"));
  plain.SetTurning(true);
  EXPECT_EQ(plain.FrameCount(), 0);
  EXPECT_TRUE(plain.Turning());
}

// A window that stands in for the main window.
class FakeHost : public features::WindowFeatureHost {
 public:
  FakeHost() { window.resize(760, 500); }
  QWidget& Window() override { return window; }
  features::Screen CurrentScreen() const override { return screen; }
  int WindowSizeMode() const override { return 1; }
  double Scale() const override { return scale; }
  void Repaint(const QRect& area) override { window.update(area); }
  QWidget window;
  features::Screen screen = features::Screen::Menu;
  double scale = 1.0;
};

class Sirens : public ChatServer {
 protected:
  Sirens() : home_("chat_sirens") {
    assets::InitOwnPictures();
    values_ = settings::DefaultSettings();
    values_.TopTenName = "Ann";
    store_ = std::make_unique<settings::SettingsStore>(values_, home_.path() / settings::kSettingsFileName);
  }
  void SetUp() override {
    ChatServer::SetUp();
    Connect();
  }
  // The program's link to the server, started as the program starts it.
  void Connect() {
    services_ = std::make_unique<OnlineServices>(*store_, shared_.path(), server_->Base());
    services_->Start("");
    world_ = std::make_unique<WorldContext>(
        WorldContext{services_->Client(), *store_, services_->Session(), home_.path(), {}});
    world_->tell = [this](QWidget*, const QString& text) { told_ << text; };
    sirens_ = std::make_unique<ChatNewsSirens>(host_, *services_, *world_, home_.path());
    sirens_->playSound = [this](const char* name) { sounds_ << name; };
    sirens_->openUrl = [this](const QUrl& address) { opened_ << address.toString(); };
  }

  // Closes the chat window once its list has come, noting what it showed.
  void CloseChatWhenLoaded() {
    auto* closer = new QTimer(&host_.window);
    QObject::connect(closer, &QTimer::timeout, closer, [this, closer] {
      auto* chat = dynamic_cast<TFormChat*>(QApplication::activeModalWidget());
      if (!chat || chat->Loads() == 0) return;
      chatWindows_++;
      chat->accept();
      closer->deleteLater();
    });
    closer->start(20);
  }

  FakeHost host_;
  testing::TempFolder home_;
  settings::Settings values_;
  std::unique_ptr<settings::SettingsStore> store_;
  std::unique_ptr<OnlineServices> services_;
  std::unique_ptr<WorldContext> world_;
  std::unique_ptr<ChatNewsSirens> sirens_;
  QStringList sounds_, opened_, told_;
  int chatWindows_ = 0;
};

TEST_F(Sirens, EnteringTheMenuChecksBothAndShowsWhatWaits) {
  // The server's page carries news 1; nothing was opened yet.
  Post(3, "Bob", "hello");
  WriteChatSeen(shared_.path(), {3, false, false});
  sirens_->MenuEntered();
  EXPECT_TRUE(sirens_->State().newsPending);
  EXPECT_FALSE(sirens_->State().chatPending);
  EXPECT_FALSE(sirens_->NewsSiren()->isHidden());
  EXPECT_TRUE(sirens_->NewsSiren()->Lamp().Turning());
  EXPECT_TRUE(sirens_->ChatSiren()->isHidden());
  EXPECT_TRUE(sirens_->Shelf()->isHidden());
  // News on the left of the buttons, chat on the right.
  const QRect area(200, 240, 360, 200);
  sirens_->SetMenuButtonsArea(area);
  EXPECT_LT(sirens_->NewsSiren()->geometry().right(), area.left());

  // From 1.6 on the shelf stands there with both beacons, one turning.
  host_.scale = 1.6;
  host_.window.resize(1216, 800);
  sirens_->SetMenuButtonsArea(QRect(288, 400, 640, 380));
  EXPECT_FALSE(sirens_->Shelf()->isHidden());
  EXPECT_TRUE(sirens_->NewsSiren()->isHidden());
  EXPECT_TRUE(sirens_->Shelf()->NewsLamp().Turning());
  EXPECT_FALSE(sirens_->Shelf()->ChatLamp().Turning());
  EXPECT_TRUE(host_.window.rect().contains(sirens_->Shelf()->geometry()));

  host_.screen = features::Screen::Table;
  sirens_->ScreenChanged();
  EXPECT_TRUE(sirens_->Shelf()->isHidden());
}

TEST_F(Sirens, TheNewsBeaconMarksTheNewsReadAndOpensThePage) {
  sirens_->MenuEntered();
  ASSERT_TRUE(sirens_->State().newsPending);
  sirens_->NewsSiren()->clicked();
  EXPECT_EQ(SharedFile(kNewsSeenFileName), "1\r\n");
  ASSERT_EQ(opened_.size(), 1);
  EXPECT_EQ(opened_[0].toStdString(), services_->Addresses().news);
  EXPECT_EQ(sounds_, QStringList{"WOpenFo"});
  EXPECT_FALSE(sirens_->State().newsPending);
  EXPECT_TRUE(sirens_->NewsSiren()->isHidden());
}

TEST_F(Sirens, TheTicksFindANewMessageAndOpenTheChatDuringAGame) {
  WriteChatSeen(shared_.path(), {1, false, true});  // open by itself during a game
  sirens_->MenuEntered();
  EXPECT_FALSE(sirens_->State().chatPending);  // an empty chat
  Post(5, "Bob", "anyone?");
  host_.screen = features::Screen::Table;
  for (int tick = 1; tick < 90; ++tick) sirens_->CalendarTick(tick, true);
  EXPECT_FALSE(sirens_->State().chatPending);  // the chat is asked every 90th tick only
  EXPECT_TRUE(sounds_.isEmpty());

  CloseChatWhenLoaded();
  sirens_->CalendarTick(90, true);
  EXPECT_EQ(chatWindows_, 1);
  EXPECT_EQ(sounds_, (QStringList{"WToMenK", "WOpenFo"}));
  EXPECT_FALSE(sirens_->State().chatPending);
  EXPECT_FALSE(sirens_->ChatWindowOpen());
  EXPECT_EQ(SharedFile(kChatSeenFileName), "5\r\n0\r\n1\r\n");  // seen once the window opened

  // On the menu a new message only sounds and turns the chat beacon.
  Post(6, "Bob", "hello?");
  host_.screen = features::Screen::Menu;
  sirens_->ScreenChanged();
  sirens_->CalendarTick(180, false);
  EXPECT_EQ(chatWindows_, 1);
  EXPECT_EQ(sounds_.last(), "WToMenK");
  EXPECT_TRUE(sirens_->State().chatPending);
  EXPECT_FALSE(sirens_->ChatSiren()->isHidden());
  // A message waiting is not asked for again.
  sounds_.clear();
  sirens_->CalendarTick(270, false);
  EXPECT_TRUE(sounds_.isEmpty());
}

TEST_F(Sirens, ShortPeriodsPollSooner) {
  sirens_->SetPollPeriods({1, 2});
  sirens_->MenuEntered();
  Post(2, "Bob", "quick");
  sirens_->CalendarTick(1, false);
  EXPECT_FALSE(sirens_->State().chatPending);
  sirens_->CalendarTick(2, false);
  EXPECT_TRUE(sirens_->State().chatPending);
}

TEST_F(Sirens, AChatClosedByTheDirectorySaysSo) {
  sirens_.reset();
  services_.reset();
  server_.reset();
  StartServer("directory.CTGamesPause = 1\n");
  Connect();
  sirens_->OpenChat();
  EXPECT_EQ(told_, QStringList{"Chat is temporarily unavailable!"});
  EXPECT_EQ(sounds_, QStringList{"WOpenFo"});
  EXPECT_EQ(SharedFile(kChatSeenFileName), "(missing)");  // nothing was marked seen
}

}  // namespace
}  // namespace ruzaduvo::online
