#include "table/window/chat_news_demo.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <iostream>

#include "online/windows/chat_box_list.h"
#include "online/windows/chat_news_sirens.h"
#include "online/windows/chat_window.h"
#include "online/windows/siren_views.h"

namespace ruzaduvo::table {

namespace {
constexpr int kPollMs = 100;
constexpr int kGiveUpSteps = 1200;  // two minutes

online::TFormChat* OpenChatWindow() { return dynamic_cast<online::TFormChat*>(QApplication::activeModalWidget()); }

void Say(const std::string& line) { std::cerr << "ruzaduvo: " << line << std::endl; }
}  // namespace

ChatNewsDemo::ChatNewsDemo(online::ChatNewsSirens& sirens, std::function<void(int)> end)
    : sirens_(sirens), end_(std::move(end)) {
  poll_.setInterval(kPollMs);
}

void ChatNewsDemo::Finish(int code, const char* why) {
  if (finished_) return;
  finished_ = true;
  poll_.stop();
  if (why) table::Say(why);
  QTimer::singleShot(0, this, [this, code] { end_(code); });
}

void ChatNewsDemo::Say(const QString& text) {
  connect(&poll_, &QTimer::timeout, this, [this, text] {
    online::TFormChat* chat = OpenChatWindow();
    if (!chat || chat->Loads() < 1) return;
    poll_.stop();
    if (!chat->Edit()->isEnabled()) {
      chat->CloseButton()->click();
      Finish(1, "chat: the field is closed to this profile");
      return;
    }
    chat->Edit()->setText(text);
    chat->SendClick();
    const bool sent = chat->Edit()->text().isEmpty();
    chat->CloseButton()->click();
    if (sent) table::Say("chat: sent " + text.toStdString());
    Finish(sent ? 0 : 1, sent ? nullptr : "chat: Unable to send a message!");
  });
  QTimer::singleShot(0, this, [this] {
    poll_.start();
    sirens_.OpenChat();
    Finish(1, "chat: the window closed before the line was sent");
  });
}

void ChatNewsDemo::Watch() {
  sirens_.openUrl = [](const QUrl& address) { table::Say("news: opened " + address.toString().toStdString()); };
  connect(&poll_, &QTimer::timeout, this, &ChatNewsDemo::WatchStep);
  poll_.start();
  table::Say("watch: at the menu");
}

void ChatNewsDemo::ReadChatWindow() {
  online::TFormChat* chat = OpenChatWindow();
  if (chatRead_ || !chat || chat->Loads() < 1) return;
  chatRead_ = true;
  for (const online::ChatBox& box : chat->List()->Boxes())
    if (box.filled) table::Say("chat: " + box.numberText + " " + box.line2 + (box.isNew ? " NEW" : ""));
  chat->CloseButton()->click();
}

void ChatNewsDemo::WatchStep() {
  if (finished_) return;
  if (chatOpened_ && !chatRead_) {
    ReadChatWindow();
    return;
  }
  if (++steps_ > kGiveUpSteps) {
    Finish(1, "watch: the beacons did not both turn in time");
    return;
  }
  const online::ChatNewsState& state = sirens_.State();
  if (!chatSeen_ && state.chatPending && sirens_.ChatSiren()->isVisible()) {
    chatSeen_ = true;
    table::Say("chat: beacon on");
  }
  if (!newsSeen_ && state.newsPending && sirens_.NewsSiren()->isVisible()) {
    newsSeen_ = true;
    table::Say("news: beacon on");
  }
  if (chatSeen_ && !chatOpened_) {
    chatOpened_ = true;
    // The window is modal: it is read from this timer while it is open.
    QTimer::singleShot(0, this, [this] {
      sirens_.OpenChat();
      table::Say(sirens_.ChatSiren()->isVisible() ? "chat: beacon still on" : "chat: beacon off");
    });
    return;
  }
  if (newsSeen_ && !newsOpened_) {
    newsOpened_ = true;
    sirens_.OpenNews();
    table::Say(sirens_.NewsSiren()->isVisible() ? "news: beacon still on" : "news: beacon off");
  }
  if (chatRead_ && newsOpened_) Finish(0);
}

}  // namespace ruzaduvo::table
