// The personal-information window: the fourteen lines of the player's page
// and the photo, sent to the account service.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <array>

#include "online/account_session.h"
#include "online/web_api_client.h"
#include "online/windows/info_panel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ruzaduvo::online {

// The longest text each line takes, in code-page characters.
inline constexpr std::array<int, kInfoLineCount> kInfoLengths = {20, 20, 50, 20, 50, 50, 50,
                                                                 50, 50, 50, 60, 50, 50, 50};

// The lines as sent: every "$" and "~" (the marks of the answer they are read
// back in) and "&" (which would end the field in the request's plain form
// and start another) made a space.
TInfo14 InfoToSend(const TInfo14& typed);

class TFormInfo : public QDialog {
 public:
  // `ownPhoto`: the photo the service holds (null when none).
  TFormInfo(AccountSession& session, WebApiClient& client, const QImage& ownPhoto, int language, int windowSizeMode,
            QWidget* parent = nullptr);

  // "Update info": sends the lines and reads them back.
  void UpdateInfo();
  // Takes a chosen photo file when it is a 200 x 250 JPEG; says why not
  // otherwise.
  bool ChoosePhoto(const QString& file);
  // "Refresh photo": uploads the chosen photo and shows what the service
  // then holds.
  void RefreshPhoto();

  // The photo the service holds after the window's work.
  const QImage& OwnPhoto() const { return ownPhoto_; }
  QLineEdit* Field(int line) const { return fields_[line]; }
  QPushButton* UpdateButton() const { return update_; }
  QPushButton* PhotoButton() const { return refreshPhoto_; }
  PhotoFrame* Frame() const { return frame_; }

 private:
  void ShowInfo(const TInfo14& info);
  void PickPhotoFile();

  AccountSession& session_;
  WebApiClient& client_;
  int language_;
  QImage ownPhoto_;
  QByteArray chosen_;
  PhotoFrame* frame_;
  std::array<QLineEdit*, kInfoLineCount> fields_{};
  QPushButton* update_;
  QPushButton* refreshPhoto_;
  QPushButton* close_;
};

}  // namespace ruzaduvo::online
