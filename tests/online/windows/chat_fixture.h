// What the chat tests share: a real server with a fresh data folder, a
// client pointed at it, an empty shared folder for the seen-state files, and
// a way to put messages into the chat as another player would.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <functional>
#include <memory>
#include <string>

#include "common/file_io.h"
#include "online/server_process.h"
#include "online/web_api_client.h"

namespace ruzaduvo::online {

// Runs the event loop until `done` holds (or a generous bound passes).
inline bool Until(const std::function<bool()>& done) {
  for (int i = 0; i < 2000 && !done(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return done();
}

class ChatServer : public ::testing::Test {
 protected:
  // `config` is the server's operator file (news number, directory keys).
  void StartServer(const std::string& config = {}) {
    server_ = std::make_unique<testing::ServerProcess>(RUZADUVO_SERVER, testing::DatabaseArguments(), config);
    ASSERT_TRUE(server_->Running()) << server_->Log();
    client_ = std::make_unique<WebApiClient>(AddressesAt(server_->Base()));
  }
  void SetUp() override { StartServer(); }

  // A message as another player writes it.
  void Post(int number, const std::string& nick, const std::string& text, const std::string& country = "1-016",
            const std::string& sex = "W") {
    ASSERT_GT(client_->WriteRecord(kChatGameNumber, nick, "Riga", country, number, sex, "9:05_01.02.2026_Cribbage",
                                   text),
              0);
  }

  std::string SharedFile(const char* name) const {
    return common::ReadFileBytes(shared_.path() / name).value_or("(missing)");
  }

  std::unique_ptr<testing::ServerProcess> server_;
  std::unique_ptr<WebApiClient> client_;
  testing::TempFolder shared_{"chat_shared"};
};

}  // namespace ruzaduvo::online
