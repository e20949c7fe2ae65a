// What the account window tests share: a real server with a fresh data
// folder, a client pointed at it, a shared folder for the user file, and a
// catcher for the message boxes the windows show.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "assets/pictures/own_pictures.h"
#include "online/account_session.h"
#include "online/server_process.h"
#include "online/test_account.h"
#include "online/web_api_client.h"

namespace ruzaduvo::online {

// Answers every message box shown while it lives and keeps its text.
class MessageCatcher {
 public:
  MessageCatcher() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
          texts.push_back(box->text());
          box->done(QMessageBox::Ok);
        }
    });
    timer_.start(5);
  }
  QString Last() const { return texts.empty() ? QString() : texts.back(); }
  std::vector<QString> texts;

 private:
  QTimer timer_;
};

// Types as a player would: every character through the edit's key handling
// (QTest::keyClicks takes ASCII only).
inline void TypeMore(QLineEdit* edit, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, c.isLetterOrNumber() ? 0 : Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, c.isLetterOrNumber() ? 0 : Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &release);
  }
}
inline void Type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  TypeMore(edit, text);
}

// A picture of one colour as the bytes of a file of `format`.
inline QByteArray Picture(int width, int height, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(0x60, 0x90, 0xC0));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    assets::InitOwnPictures();
    server_ = std::make_unique<testing::ServerProcess>(RUZADUVO_SERVER, testing::DatabaseArguments());
    ASSERT_TRUE(server_->Running()) << server_->Log();
    client_ = std::make_unique<WebApiClient>(AddressesAt(server_->Base()));
  }

  // Registers an account on the server directly.
  TMoxUser Registered(const std::string& nick) {
    TMoxUser user = testing::TestAccount(nick);
    EXPECT_EQ(client_->RegisterAccount(user), kRegistered);
    return user;
  }

  // Every box is answered: a message nobody expected fails the test
  // instead of hanging it.
  MessageCatcher messages_;
  std::unique_ptr<testing::ServerProcess> server_;
  std::unique_ptr<WebApiClient> client_;
  testing::TempFolder shared_{"account_windows"};
  AccountSession session_;
};

}  // namespace ruzaduvo::online
