// Unattended runs of the menu's chat and news, for end-to-end tests of two
// programs: one writes a line in the chat window; the other waits for the
// beacons, opens the chat and the news through them and reports on standard
// error what it saw ("ruzaduvo: chat ...", "ruzaduvo: news ...").
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace ruzaduvo::online {
class ChatNewsSirens;
}

namespace ruzaduvo::table {

class ChatNewsDemo : public QObject {
 public:
  // `end` closes the program with an exit code.
  ChatNewsDemo(online::ChatNewsSirens& sirens, std::function<void(int code)> end);

  // Opens the chat window and sends `text` from it; ends 0 when it went.
  void Say(const QString& text);
  // Waits for both beacons, opens each, and ends 0 once both were opened.
  void Watch();

 private:
  void WatchStep();
  void ReadChatWindow();
  void Finish(int code, const char* why = nullptr);

  online::ChatNewsSirens& sirens_;
  std::function<void(int)> end_;
  QTimer poll_;
  int steps_ = 0;
  bool chatSeen_ = false, newsSeen_ = false;  // the beacon turned
  bool chatOpened_ = false, newsOpened_ = false;
  bool chatRead_ = false;
  bool finished_ = false;
};

}  // namespace ruzaduvo::table
