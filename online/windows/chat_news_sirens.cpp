#include "online/windows/chat_news_sirens.h"

#include <QDesktopServices>

#include "online/windows/chat_window.h"
#include "online/windows/siren_views.h"
#include "words/dialog_kit.h"
#include "words/dialog_messages.h"

namespace ruzaduvo::online {
namespace {

// Where the club list and "New Player" stand on the 760 x 500 menu, for a
// host that has not said where its buttons are.
constexpr QRectF kDesignButtonsArea(180, 235, 400, 230);

}  // namespace

ChatNewsSirens::ChatNewsSirens(features::WindowFeatureHost& host, OnlineServices& services, WorldContext& world,
                               std::filesystem::path programFolder)
    : host_(host), services_(services), world_(world), programFolder_(std::move(programFolder)) {
  openUrl = [](const QUrl& address) { QDesktopServices::openUrl(address); };
  QWidget* window = &host_.Window();
  newsSiren_ = new SirenView(QColor(0x20, 0x6A, 0xFF), window);
  newsSiren_->setObjectName("RxGIFAnNews");
  chatSiren_ = new SirenView(QColor(0xF0, 0x1C, 0x1C), window);
  chatSiren_->setObjectName("RxGIFAnChat");
  shelf_ = new SirenShelf(window);
  shelf_->setObjectName("NewsShelf");
  newsSiren_->clicked = [this] { OpenNews(); };
  chatSiren_->clicked = [this] { OpenChat(); };
  shelf_->newsClicked = [this] { OpenNews(); };
  shelf_->chatClicked = [this] { OpenChat(); };
  for (QWidget* w : {static_cast<QWidget*>(newsSiren_), static_cast<QWidget*>(chatSiren_),
                     static_cast<QWidget*>(shelf_)})
    w->hide();
  ReloadPictures();
  LanguageChanged();
}

ChatNewsSirens::~ChatNewsSirens() = default;

void ChatNewsSirens::ReloadPictures() {
  art_ = LoadChatArtwork(packs::PackFolders::OfProgram(programFolder_));
  newsSiren_->Lamp().SetAnimation(art_.newsSiren);
  chatSiren_->Lamp().SetAnimation(art_.chatSiren);
  shelf_->NewsLamp().SetAnimation(art_.newsSiren);
  shelf_->ChatLamp().SetAnimation(art_.chatSiren);
  shelf_->SetPictures(art_.shelf, art_.newsIcon, art_.chatIcon);
  for (SirenView* siren : {newsSiren_, chatSiren_}) siren->setFixedSize(siren->Lamp().Size());
  Place();
}

void ChatNewsSirens::LanguageChanged() {
  // The hints have no translations: every language shows them in English.
  const int language = services_.Store().Values().LanguageIndex;
  const QString news = dialogs::Word("Mox News!", language), chat = dialogs::Word("Mox Chat!", language);
  newsSiren_->setToolTip(news);
  chatSiren_->setToolTip(chat);
  shelf_->newsHint = news;
  shelf_->chatHint = chat;
}

void ChatNewsSirens::SetMenuButtonsArea(const QRect& area) {
  area_ = area;
  Place();
}

bool ChatNewsSirens::MenuShowing() const { return host_.CurrentScreen() == features::Screen::Menu; }

QRect ChatNewsSirens::ButtonsArea() const {
  if (area_.isValid()) return area_;
  const QWidget& window = host_.Window();
  const double sx = window.width() / 760.0, sy = window.height() / 500.0;
  return QRectF(kDesignButtonsArea.x() * sx, kDesignButtonsArea.y() * sy, kDesignButtonsArea.width() * sx,
                kDesignButtonsArea.height() * sy)
      .toRect();
}

void ChatNewsSirens::Place() {
  const bool menu = MenuShowing();
  const bool onShelf = host_.Scale() >= kShelfScale;
  const QRect area = ButtonsArea();
  const QWidget& window = host_.Window();
  const int gap = std::max(4, int(8 * host_.Scale()));

  newsSiren_->move(area.left() - gap - newsSiren_->width(), area.top());
  chatSiren_->move(area.right() + 1 + gap, area.top());
  // A beacon out of sight does not turn.
  newsSiren_->setVisible(menu && !onShelf && newsShown_);
  chatSiren_->setVisible(menu && !onShelf && chatShown_);
  newsSiren_->Lamp().SetTurning(!newsSiren_->isHidden());
  chatSiren_->Lamp().SetTurning(!chatSiren_->isHidden());

  // The shelf: beside the buttons on the right, its foot a little above
  // theirs (clear of the clock in the corner); under them when the window
  // leaves no room there.
  const QSize shelf = SirenShelf::kSize;
  const int room = window.width() - area.right() - 1;
  if (room >= shelf.width() + gap)
    shelf_->move(area.right() + 1 + (room - shelf.width()) / 2, area.bottom() + 1 - gap - shelf.height());
  else
    shelf_->move(area.center().x() - shelf.width() / 2, area.bottom() + 1 + gap);
  shelf_->setVisible(menu && onShelf);
  shelf_->NewsLamp().SetTurning(!shelf_->isHidden() && newsShown_);
  shelf_->ChatLamp().SetTurning(!shelf_->isHidden() && chatShown_);
  for (QWidget* w : {static_cast<QWidget*>(newsSiren_), static_cast<QWidget*>(chatSiren_),
                     static_cast<QWidget*>(shelf_)})
    if (w->isVisible()) w->raise();
}

void ChatNewsSirens::ScreenChanged() { Place(); }

void ChatNewsSirens::ShowSirens(bool news, bool chat) {
  newsShown_ = news;
  chatShown_ = chat;
  Place();
}

void ChatNewsSirens::ShowSirens() { ShowSirens(state_.newsPending, state_.chatPending); }

void ChatNewsSirens::Play(const char* sound) const {
  if (playSound) playSound(sound);
}

void ChatNewsSirens::MenuEntered() {
  if (busy_) return;
  busy_ = true;
  CheckNews(services_.Client(), services_.SharedFolder(), state_, services_.Runner());
  CheckChat(services_.Client(), services_.SharedFolder(), state_, services_.Runner());
  busy_ = false;
  ShowSirens();
}

void ChatNewsSirens::CalendarTick(int tickNumber, bool gameUnderWay) {
  // A check keeps the event loop turning: a tick that comes meanwhile is
  // left out rather than asked twice.
  if (busy_) return;
  const PollsDue due = DuePolls(tickNumber, periods_, MenuShowing(), state_.newsPending, state_.chatPending);
  if (!due.news && !due.chat) return;
  busy_ = true;
  if (due.news) CheckNews(services_.Client(), services_.SharedFolder(), state_, services_.Runner());
  if (due.chat) CheckChat(services_.Client(), services_.SharedFolder(), state_, services_.Runner());
  busy_ = false;
  ShowSirens();
  if (!due.chat || !state_.chatPending) return;
  Play("WToMenK");
  if (gameUnderWay && state_.chatFile.openByItself && !chatWindowOpen_) OpenChat();
}

void ChatNewsSirens::OpenNews() {
  if (busy_) return;
  MarkNewsOpened(services_.SharedFolder(), state_);
  Play("WOpenFo");
  if (openUrl && !services_.Addresses().news.empty()) openUrl(QUrl(QString::fromStdString(services_.Addresses().news)));
  ShowSirens(false, chatShown_);
}

void ChatNewsSirens::OpenChat() {
  if (busy_ || chatWindowOpen_) return;
  Play("WOpenFo");
  if (services_.Directory().chatClosed) {
    world_.tell(&host_.Window(),
                dialogs::Word("Chat is temporarily unavailable!", services_.Store().Values().LanguageIndex));
    return;
  }
  MarkChatSeen(services_.SharedFolder(), state_);
  if (MenuShowing()) ShowSirens(newsShown_, false);
  chatWindowOpen_ = true;
  {
    TFormChat window(world_, state_, services_.SharedFolder(), art_.windowIcon, art_.newBadge, &host_.Window());
    dialogs::RunModal(window, 1500);
  }
  chatWindowOpen_ = false;
  state_.chatPending = false;
  // What the window showed is seen: only later messages are new next time.
  state_.newAbove = state_.chatFile.seen;
  ShowSirens(newsShown_, false);
}

}  // namespace ruzaduvo::online
