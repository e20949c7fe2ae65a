/*
 * Shows the player's own information as fourteen editable lines beside a photo frame, and sends
 * changes to the account service. The fields start from session_.user.Info. Typing in any of them
 * switches on "Update info", which cleans the text with InfoToSend, writes it, and reads it back
 * into the session. A click on the frame picks a JPEG file, which ChoosePhoto checks and previews
 * before switching on "Refresh photo"; that button uploads the file and shows what the service
 * then holds.
 */
#include "online/windows/info_window.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "online/windows/await_request.h"
#include "online/windows/character_filter.h"
#include "online/windows/photo_file.h"
#include "online/windows/window_look.h"
#include "words/dialog_kit.h"
#include "words/dialog_messages.h"
#include "words/word_tables.h"

namespace ruzaduvo::online {
namespace {

using dialogs::Word;

// Captions indexed like InfoFields and kInfoLengths; each is looked up in the chosen language
// before it is shown.
const char* const kCaptions[kInfoLineCount] = {
    "Your name",     "Your last name", "Brief information about you", "Your phone number", "Your e-mail",
    "Your web site", "Your skype",     "Your OK",                     "Your VK",           "Your Telegram",
    "Your Facebook", "Your Twitter",   "Your Instagram",              "Your YouTube"};

}  // namespace

// Works on a copy, so the typed values are untouched. Each of the three characters is replaced one
// for one, so lengths stay the same: "a&b$c" is sent as "a b c".
TInfo14 InfoToSend(const TInfo14& typed) {
  TInfo14 info = typed;
  for (std::string* field : InfoFields(info))
    for (char& c : *field)
      if (c == '$' || c == '~' || c == '&') c = ' ';
  return info;
}

TFormInfo::TFormInfo(AccountSession& session, WebApiClient& client, const QImage& ownPhoto, int language,
                     int windowSizeMode, QWidget* parent)
    : QDialog(parent), session_(session), client_(client), language_(language), ownPhoto_(ownPhoto) {
  setObjectName("TFormInfo");
  setWindowTitle(Word("My account", language));
  QLabel* note = MakeTitle(this);
  note->setObjectName("Note");
  note->setText(Word("This information may be visible to other club members.", language));

  frame_ = new PhotoFrame(this);
  frame_->setCursor(Qt::PointingHandCursor);
  frame_->ShowPhoto(ownPhoto_, session_.user.Sex);
  refreshPhoto_ = dialogs::MakeButton(this, Word("Refresh photo", language));
  refreshPhoto_->setObjectName("ButtonRefreshPhoto");
  dialogs::SetDimmedWhenDisabled(refreshPhoto_, false);

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(3);
  for (int n = 0; n < kInfoLineCount; ++n) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("EditInfo%1").arg(n + 1));
    edit->setMaxLength(kInfoLengths[n]);
    // One character of the code page is one character of the length; what
    // the code page cannot hold would reach the service as "?".
    FilterCharacters(edit, CodePageCharacter);
    fields_[n] = edit;
    grid->addWidget(new QLabel(Word(kCaptions[n], language), this), n, 0);
    grid->addWidget(edit, n, 1);
    // textEdited fires only on the player's typing, not on the setText calls in ShowInfo, so
    // filling the fields never switches the button on.
    connect(edit, &QLineEdit::textEdited, this, [this] { dialogs::SetDimmedWhenDisabled(update_, true); });
  }
  grid->setColumnStretch(1, 1);

  // Starts switched off; only an edit switches it on.
  update_ = dialogs::MakeButton(this, Word("Update info", language));
  update_->setObjectName("ButtonUpdateInfo");
  dialogs::SetDimmedWhenDisabled(update_, false);
  close_ = dialogs::MakeButton(this, dialogs::WordAt(words::table::kCloseAccount, language));
  close_->setObjectName("ButtonClose");

  auto* photo = new QVBoxLayout;
  photo->addWidget(frame_);
  photo->addWidget(refreshPhoto_);
  photo->addStretch();
  auto* middle = new QHBoxLayout;
  middle->addLayout(photo);
  middle->addSpacing(8);
  middle->addLayout(grid, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(update_);
  bottom->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(note);
  layout->addLayout(middle, 1);
  layout->addLayout(bottom);

  connect(update_, &QPushButton::clicked, this, &TFormInfo::UpdateInfo);
  connect(refreshPhoto_, &QPushButton::clicked, this, &TFormInfo::RefreshPhoto);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  connect(frame_, &PhotoFrame::clicked, this, &TFormInfo::PickPhotoFile);

  ShowInfo(session_.user.Info);
  FitWindow(this, windowSizeMode);
  // Most of a long line in view, at the scaled font.
  grid->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 36);
  // Runs after the minimum column width is set, which itself follows FitWindow so it measures the
  // scaled font; the window then grows to hold that width.
  adjustSize();
}

void TFormInfo::ShowInfo(const TInfo14& info) {
  const auto fields = InfoFields(info);
  for (int n = 0; n < kInfoLineCount; ++n) {
    fields_[n]->setText(QString::fromStdString(*fields[n]));
    fields_[n]->setCursorPosition(0);  // a long line shows its beginning
  }
}

// The fields are shown in their cleaned form before sending. If the write fails, the button stays
// on and the session keeps its old info. After a successful write, the session takes what the
// service reads back, or the sent info when that read fails.
void TFormInfo::UpdateInfo() {
  TInfo14 typed;
  const auto target = InfoFields(typed);
  for (int n = 0; n < kInfoLineCount; ++n) *target[n] = fields_[n]->text().toStdString();
  const TInfo14 info = InfoToSend(typed);
  ShowInfo(info);  // the player sees what is sent
  const std::string nick = session_.user.Nick, pw = session_.user.Pw;
  if (!AwaitRequest([&] { return client_.WriteAccountInfo(nick, pw, info); })) {
    dialogs::Tell(this, Word("Could not connect to server!", language_));
    return;
  }
  dialogs::SetDimmedWhenDisabled(update_, false);
  TInfo14 stored;
  const bool read = AwaitRequest([&] { return client_.ReadAccountInfo(nick, stored); });
  // A failed read-back still leaves the session with the lines just written rather than the old
  // ones.
  session_.user.Info = read ? stored : info;
  ShowInfo(session_.user.Info);
}

// Returns at once when dialogs::Unattended says so, and no file dialog opens. The filter only
// narrows what the dialog offers; ChoosePhoto does the real check.
void TFormInfo::PickPhotoFile() {
  if (dialogs::Unattended()) return;
  const QString file = QFileDialog::getOpenFileName(this, Word("Refresh photo", language_), QString(),
                                                    QStringLiteral("JPEG (*.jpg *.jpeg)"));
  if (!file.isEmpty()) ChoosePhoto(file);
}

// chosen_ holds the file's bytes until RefreshPhoto sends them. The frame previews the file while
// ownPhoto_ still holds the service's photo, so OwnPhoto does not change before an upload.
bool TFormInfo::ChoosePhoto(const QString& file) {
  const auto bytes = ReadPhotoFile(file);
  if (!bytes) {
    dialogs::Tell(this, Word("The photo must be in jpg format 200x250 pixels in size!", language_));
    return false;
  }
  chosen_ = *bytes;
  frame_->ShowPhoto(QImage::fromData(chosen_), session_.user.Sex);
  dialogs::SetDimmedWhenDisabled(refreshPhoto_, true);
  return true;
}

// Does nothing without a chosen photo. A failed upload keeps chosen_ and leaves the button on, so
// the same file can be sent again.
void TFormInfo::RefreshPhoto() {
  if (chosen_.isEmpty()) return;
  const std::string nick = session_.user.Nick, pw = session_.user.Pw, jpeg = chosen_.toStdString();
  if (!AwaitRequest([&] { return client_.UploadPhoto(nick, pw, jpeg); })) {
    dialogs::Tell(this, Word("Failed to upload photo to server!", language_));
    return;
  }
  dialogs::SetDimmedWhenDisabled(refreshPhoto_, false);
  std::string stored;
  const bool read = AwaitRequest([&] { return client_.ReadPhoto(nick, stored); });
  const QImage picture = read ? PhotoPicture(stored) : QImage();
  // When the read-back or its decoding fails, the chosen bytes are shown as the held photo
  // instead.
  ownPhoto_ = picture.isNull() ? QImage::fromData(chosen_) : picture;
  chosen_.clear();
  frame_->ShowPhoto(ownPhoto_, session_.user.Sex);
}

}  // namespace ruzaduvo::online
