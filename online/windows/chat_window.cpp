#include "online/windows/chat_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>

#include "online/chat_text.h"
#include "online/name_checks.h"
#include "online/windows/await_request.h"
#include "online/windows/chat_box_list.h"
#include "online/windows/dialog_decoration.h"
#include "online/windows/world_look.h"
#include "words/dialog_kit.h"
#include "words/word_tables.h"

namespace ruzaduvo::online {

using dialogs::Word;

TFormChat::TFormChat(WorldContext& ctx, ChatNewsState& state, std::filesystem::path sharedFolder, const QImage& icon,
                     const QImage& newBadge, QWidget* parent)
    : QDialog(parent), ctx_(ctx), state_(state), sharedFolder_(std::move(sharedFolder)) {
  setObjectName("TFormChat");
  EnsureChatFileRead(sharedFolder_, state_);
  const int language = ctx_.Language();
  setWindowTitle(Word("Mox Games Chat", language));
  background_ = LoadDialogDecoration(ctx_, QStringLiteral("Chat")).background;
  // The graphic style's cloth gives way to the pack's background, which is
  // light: the text keeps the desktop's dark colours on it.
  if (background_.isNull())
    ApplyWorldLook(*this, ctx_);
  else
    dialogs::ScaleDialogFont(this, ctx_.WindowSizeMode());
  const double scale = WorldScale(ctx_);

  auto* picture = new QLabel(this);
  picture->setObjectName("ChatPicture");
  if (!icon.isNull())
    picture->setPixmap(QPixmap::fromImage(icon.scaledToHeight(int(std::lround(icon.height() * scale)),
                                                             Qt::SmoothTransformation)));
  QLabel* title = MakeWorldTitle(this, ctx_);
  title->setText(Word("Mox Games Chat", language));
  if (!background_.isNull()) {
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    title->setPalette(palette);
  }
  list_ = new ChatBoxList(scale, ctx_.GraphicStyle() && background_.isNull(), this);
  list_->setObjectName("ChatBoxes");
  list_->SetNewBadge(newBadge);
  edit_ = new QLineEdit(this);
  edit_->setObjectName("ChatEdit");
  edit_->setMaxLength(kChatTextMaxLength);
  send_ = dialogs::MakeButton(this, Word("Send", language));
  send_->setObjectName("Send");
  bottom_ = new QCheckBox(Word("Last message at the bottom", language), this);
  bottom_->setObjectName("LastAtBottom");
  openByItself_ = new QCheckBox(Word("Open this window when a new message", language), this);
  openByItself_->setObjectName("OpenByItself");
  refresh_ = dialogs::MakeButton(this, Word("Refresh", language));
  refresh_->setObjectName("Refresh");
  QSizePolicy keepRoom = refresh_->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  refresh_->setSizePolicy(keepRoom);
  passport_ = dialogs::MakeButton(this, Word("Passport", language));
  passport_->setObjectName("Passport");
  close_ = dialogs::MakeButton(this, dialogs::WordAt(words::table::kClosePlain, language));
  close_->setObjectName("Close");
  // Enter in the field sends; it must not reach a default button.
  for (QPushButton* button : {send_, refresh_, passport_, close_}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  timer_ = new QTimer(this);
  timer_->setInterval(kChatPauseMs);

  auto* head = new QHBoxLayout;
  head->addWidget(picture);
  head->addWidget(title, 1);
  auto* writing = new QHBoxLayout;
  writing->addWidget(edit_, 1);
  writing->addWidget(send_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(refresh_);
  buttons->addStretch();
  buttons->addWidget(passport_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(list_);
  layout->addLayout(writing);
  layout->addWidget(bottom_);
  layout->addWidget(openByItself_);
  layout->addLayout(buttons);

  bottom_->setChecked(state_.chatFile.lastAtBottom);
  openByItself_->setChecked(state_.chatFile.openByItself);
  ApplyProfileCheck();

  connect(send_, &QPushButton::clicked, this, [this] { SendClick(); });
  connect(edit_, &QLineEdit::returnPressed, this, [this] { SendClick(); });
  connect(refresh_, &QPushButton::clicked, this, [this] { RefreshClick(); });
  connect(passport_, &QPushButton::clicked, this, [this] { PassportClick(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  connect(bottom_, &QCheckBox::clicked, this, [this](bool on) { BottomChanged(on); });
  connect(openByItself_, &QCheckBox::clicked, this, [this](bool on) { OpenByItselfChanged(on); });
  connect(timer_, &QTimer::timeout, this, [this] { TimerTick(); });
  timer_->start();
  adjustSize();
  // The window paints first; the list follows.
  QTimer::singleShot(0, this, [this] { ShowList(); });
}

void TFormChat::paintEvent(QPaintEvent* event) {
  if (background_.isNull()) return QDialog::paintEvent(event);
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), background_);
}

void TFormChat::ShowList() {
  // A request keeps the event loop turning; a reload asked for meanwhile
  // runs once this one is done.
  if (loading_) {
    reloadPending_ = true;
    return;
  }
  loading_ = true;
  do {
    reloadPending_ = false;
    TMoxRecords rows;
    if (AwaitRequest([&] { return ctx_.client.ReadRecords(kChatGameNumber, rows); })) {
      list_->SetBoxes(ChatBoxesOf(rows, state_.newAbove, state_.chatFile.lastAtBottom));
      state_.newestNumber = rows[0].Score;
    } else {
      list_->SetMessage(Word("No Connect", ctx_.Language()));
    }
    ++loads_;
  } while (reloadPending_);
  loading_ = false;
}

void TFormChat::ApplyProfileCheck() {
  const settings::Settings& v = ctx_.Values();
  SetWriting(CheckName(v.TopTenName, kKindNick) != kNameRefused && CheckName(v.LocalCity, kKindCity) != kNameRefused);
}

void TFormChat::SetWriting(bool on) {
  edit_->setEnabled(on);
  dialogs::SetDimmedWhenDisabled(send_, on);
}

void TFormChat::SendClick() {
  if (!edit_->isEnabled() || edit_->text().isEmpty()) return;
  const settings::Settings& v = ctx_.Values();
  const ChatProfile writer{v.TopTenName, v.LocalCity, v.LocalCountry, v.LocalSex};
  const std::string stamp = ChatStamp(std::chrono::system_clock::now(), words::Language::FromIndex(ctx_.Language()));
  const std::string text = edit_->text().toStdString();
  const ChatSendResult sent = SendChatMessage(ctx_.client, writer, text, stamp,
                                              [](const std::function<void()>& request) { AwaitRequest(request); });
  if (!sent.sent) {
    ctx_.tell(this, Word("Unable to send a message!", ctx_.Language()));
    return;
  }
  edit_->clear();
  SetWriting(false);
  refresh_->hide();
  ShowList();
  state_.newestNumber = sent.number;
  state_.chatFile.seen = sent.number;
  state_.newAbove = sent.number;
  WriteChatFile(sharedFolder_, state_);
}

void TFormChat::RefreshClick() {
  refresh_->hide();
  ShowList();
}

void TFormChat::PassportClick() {
  if (ctx_.openPassport) ctx_.openPassport();
  ApplyProfileCheck();
}

void TFormChat::TimerTick() {
  refresh_->show();
  bottom_->setEnabled(true);
  ApplyProfileCheck();
}

void TFormChat::BottomChanged(bool on) {
  state_.chatFile.lastAtBottom = on;
  WriteChatFile(sharedFolder_, state_);
  ShowList();
  bottom_->setEnabled(false);
}

void TFormChat::OpenByItselfChanged(bool on) {
  state_.chatFile.openByItself = on;
  WriteChatFile(sharedFolder_, state_);
}

}  // namespace ruzaduvo::online
