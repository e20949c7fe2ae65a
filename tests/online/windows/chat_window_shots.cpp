// Pictures of the chat window at the small and the large window's dialog
// scale, in the classic and the graphic dialog style and on the graphics
// pack's background, and of the menu's beacons below and above the shelf's
// scale, for a look by eye. Runs only when RUZADUVO_CHAT_SHOTS names a
// folder.
#include <QDir>
#include <QPainter>

#include "assets/pictures/own_pictures.h"
#include "chat_fixture.h"
#include "online/windows/chat_news_sirens.h"
#include "online/windows/chat_window.h"
#include "online/windows/siren_views.h"
#include "settings/settings_file.h"

namespace ruzaduvo::online {
namespace {

class ChatShots : public ChatServer {
 protected:
  void SetUp() override {
    folder_ = qEnvironmentVariable("RUZADUVO_CHAT_SHOTS");
    if (folder_.isEmpty()) GTEST_SKIP() << "RUZADUVO_CHAT_SHOTS is not set";
    QDir().mkpath(folder_);
    ChatServer::SetUp();
    assets::InitOwnPictures();
    values_ = settings::DefaultSettings();
    store_ = std::make_unique<settings::SettingsStore>(values_, home_.path() / settings::kSettingsFileName);
  }
  void Save(QWidget& widget, const QString& name) {
    for (int i = 0; i < 30; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    widget.grab().save(folder_ + "/" + name + ".png");
  }

  QString folder_;
  testing::TempFolder home_{"chat_shots"};
  settings::Settings values_;
  std::unique_ptr<settings::SettingsStore> store_;
  AccountSession account_;
};

TEST_F(ChatShots, GrabTheWindowAndTheBeacons) {
  Post(1, "Bob", "Good_evening_everybody!", "2-005", "M");
  Post(2, "Svetlana", "Привет_всем,_кто_играет_в_криббедж_сегодня_вечером!", "1-001", "W");
  Post(3, "Alexandra_K", "A_long_message_of_eighty_characters_that_fills_the_whole_line_of_its_box_here", "3-034");
  const ChatArtwork art = LoadChatArtwork(packs::PackFolders{});
  WorldContext ctx{*client_, *store_, account_, home_.path(), {}};
  const struct {
    int design;
    const char* name;
  } designs[] = {{1, "classic"}, {4, "graphic"}, {2, "pack"}};
  for (int mode : {1, 5})
    for (const auto& design : designs) {
      values_.WindowSizeMode = mode;
      settings::SetDialogDesignNumber(values_, design.design);
      ChatNewsState state;
      state.newAbove = 1;
      TFormChat window(ctx, state, shared_.path(), art.windowIcon, art.newBadge);
      window.show();
      Until([&] { return window.Loads() > 0; });
      Save(window, QStringLiteral("chat_%1_%2").arg(mode == 1 ? "small" : "large", design.name));
    }

  // The beacons on a stand-in menu, both waiting.
  class Host : public features::WindowFeatureHost {
   public:
    QWidget& Window() override { return window; }
    features::Screen CurrentScreen() const override { return features::Screen::Menu; }
    int WindowSizeMode() const override { return 1; }
    double Scale() const override { return scale; }
    void Repaint(const QRect&) override {}
    QWidget window;
    double scale = 1;
  } host;
  host.window.setAutoFillBackground(true);
  host.window.setPalette(QColor(0x4A, 0x12, 0x8C));
  OnlineServices services(*store_, shared_.path(), server_->Base());
  for (double scale : {1.0, 2.0}) {
    host.scale = scale;
    host.window.resize(int(760 * scale), int(500 * scale));
    ChatNewsSirens sirens(host, services, ctx, home_.path());
    sirens.SetMenuButtonsArea(QRectF(180 * scale, 235 * scale, 400 * scale, 230 * scale).toRect());
    sirens.ShowSirens(true, true);
    host.window.show();
    Save(host.window, QStringLiteral("sirens_%1").arg(scale));
    host.window.hide();
    for (QWidget* w : host.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete w;
  }
}

}  // namespace
}  // namespace ruzaduvo::online
