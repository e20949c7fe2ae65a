// The chat window "Mox Games Chat": the newest ten messages of all the
// maker's games in ten boxes, a field to write one (at most 80 characters)
// with its send button, the two chat options, "Passport" and "Close", and a
// refresh button. The list can be reloaded, and a message sent, at most once
// in 15 seconds: the window's timer brings the refresh button and the field
// back.
#pragma once

#include <QDialog>
#include <QImage>
#include <filesystem>

#include "online/chat_news.h"
#include "online/windows/world_context.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTimer;

namespace ruzaduvo::online {

class ChatBoxList;

inline constexpr int kChatPauseMs = 15000;

class TFormChat : public QDialog {
 public:
  // `state` holds the newest and seen numbers and the options of the run;
  // the window changes them and writes "MoxChatMox.ini" in `sharedFolder`.
  // `icon` and `newBadge` are the pack's "GChat048" and "GNew".
  TFormChat(WorldContext& ctx, ChatNewsState& state, std::filesystem::path sharedFolder, const QImage& icon,
            const QImage& newBadge, QWidget* parent = nullptr);

  // Reads the newest ten messages into the boxes ("No Connect" when the
  // read fails). Runs by itself once the window is first shown.
  void ShowList();
  // The send button, and Enter in the field.
  void SendClick();
  void RefreshClick();
  void PassportClick();
  // The 15-second timer: the refresh button, the first option and (for a
  // profile that may write) the field come back.
  void TimerTick();

  ChatBoxList* List() const { return list_; }
  QLineEdit* Edit() const { return edit_; }
  QPushButton* SendButton() const { return send_; }
  QPushButton* RefreshButton() const { return refresh_; }
  QPushButton* PassportButton() const { return passport_; }
  QPushButton* CloseButton() const { return close_; }
  QCheckBox* BottomOption() const { return bottom_; }
  QCheckBox* OpenOption() const { return openByItself_; }
  QTimer* PauseTimer() const { return timer_; }
  // How many times the list has been shown.
  int Loads() const { return loads_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ApplyProfileCheck();
  void SetWriting(bool on);
  void BottomChanged(bool on);
  void OpenByItselfChanged(bool on);

  WorldContext& ctx_;
  ChatNewsState& state_;
  std::filesystem::path sharedFolder_;
  QImage background_;
  bool loading_ = false, reloadPending_ = false;
  int loads_ = 0;

  ChatBoxList* list_;
  QLineEdit* edit_;
  QPushButton* send_;
  QPushButton* refresh_;
  QPushButton* passport_;
  QPushButton* close_;
  QCheckBox* bottom_;
  QCheckBox* openByItself_;
  QTimer* timer_;
};

}  // namespace ruzaduvo::online
