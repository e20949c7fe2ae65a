// The files the built ruzaduvo-server hands out as they are: packs under
// "/downloads/progr/cards/" (and "/packs/"), the music player's playlist and
// tracks under "/musik/". Asked over plain sockets, so the status, the
// Content-Type and the connection's fate can be seen as a client sees them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "../online/server_process.h"

namespace ruzaduvo::server {
namespace {

using testing::ServerProcess;
using testing::TempFolder;

struct HttpAnswer {
  int status = 0;
  std::string type, body;
};

class Connection {
 public:
  explicit Connection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    timeval wait{10, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~Connection() { ::close(fd_); }

  bool Send(const std::string& text) {
    return connected_ && ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
  }
  bool Get(const std::string& path) { return Send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); }

  // One whole answer; nothing when the connection closes or stalls first.
  std::optional<HttpAnswer> Read() {
    std::size_t headEnd;
    while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos)
      if (!Fill()) return std::nullopt;
    const std::string head = buffer_.substr(0, headEnd + 2);
    HttpAnswer answer;
    answer.status = std::stoi(head.substr(9, 3));
    answer.type = Header(head, "Content-Type");
    const std::size_t length = std::stoul(Header(head, "Content-Length"));
    while (buffer_.size() < headEnd + 4 + length)
      if (!Fill()) return std::nullopt;
    answer.body = buffer_.substr(headEnd + 4, length);
    buffer_.erase(0, headEnd + 4 + length);
    return answer;
  }
  // True when the server closed the connection with nothing more sent.
  bool ClosedByServer() { return buffer_.empty() && !Fill() && buffer_.empty(); }

 private:
  static std::string Header(const std::string& head, const std::string& name) {
    const std::size_t at = head.find("\r\n" + name + ": ");
    if (at == std::string::npos) return "0";
    const std::size_t start = at + name.size() + 4;
    return head.substr(start, head.find("\r\n", start) - start);
  }
  bool Fill() {
    char chunk[65536];
    const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
    if (got <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(got));
    return true;
  }

  int fd_;
  bool connected_ = false;
  std::string buffer_;
};

HttpAnswer Ask(const ServerProcess& server, const std::string& path) {
  Connection c(server.Port());
  EXPECT_TRUE(c.Get(path));
  return c.Read().value_or(HttpAnswer{});
}

std::string RandomBytes(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  return bytes;
}

void Put(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

class FileRoutes : public ::testing::Test {
 protected:
  FileRoutes() : folders_("file_routes") {
    Put(Downloads() / "MoxCalendar01.dll", "calendar pack");
    Put(Downloads() / "MoxRadio.rad", "01 Radio One\r\n");
    Put(Fallback() / "MoxCVoice3.dll", "voice pack");
    Put(Fallback() / "MoxRadio.rad", "shadowed");
    Put(Musik() / "_playlist.html", "Kai~Morning_Song.mp3\n");
    Put(Musik() / "Kai~Morning_Song.mp3", "ID3 track");
    Put(Musik() / "Дина~Вальс.mp3", "ID3 waltz");
    Put(folders_.path() / "secret.txt", "outside");
    Put(Musik() / ".hidden.mp3", "hidden");
    server_ = std::make_unique<ServerProcess>(
        RUZADUVO_SERVER, std::vector<std::string>{"--downloads", Downloads().string(), "--downloads",
                                                  Fallback().string(), "--musik", Musik().string()});
  }
  std::filesystem::path Downloads() const { return folders_.path() / "downloads"; }
  std::filesystem::path Fallback() const { return folders_.path() / "more"; }
  std::filesystem::path Musik() const { return folders_.path() / "musik"; }

  TempFolder folders_;
  std::unique_ptr<ServerProcess> server_;
};

TEST_F(FileRoutes, FilesComeFromTheirFoldersWithTheirTypes) {
  ASSERT_TRUE(server_->Running()) << server_->Log();
  const std::string bytes = "application/octet-stream", page = "text/html; charset=utf-8", track = "audio/mpeg";
  struct Case {
    const char* path;
    int status;
    std::string type, body;
  } cases[] = {
      {"/downloads/progr/cards/MoxCalendar01.dll", 200, bytes, "calendar pack"},
      {"/packs/MoxCalendar01.dll", 200, bytes, "calendar pack"},
      {"/downloads/progr/cards/MoxRadio.rad", 200, bytes, "01 Radio One\r\n"},   // the first folder wins
      {"/downloads/progr/cards/MoxCVoice3.dll", 200, bytes, "voice pack"},       // then the next
      {"/musik/_playlist.html", 200, page, "Kai~Morning_Song.mp3\n"},
      {"/musik/Kai~Morning_Song.mp3", 200, track, "ID3 track"},
      {"/musik/Kai%7EMorning_Song.mp3", 200, track, "ID3 track"},
      {"/musik/%D0%94%D0%B8%D0%BD%D0%B0~%D0%92%D0%B0%D0%BB%D1%8C%D1%81.mp3", 200, track, "ID3 waltz"},
      {"/downloads/progr/cards/MoxCards06A.dll", 404, "text/plain", "not found"},
      {"/musik/Nobody~Nothing.mp3", 404, "text/plain", "not found"},
      {"/musik/", 404, "text/plain", "not found"},
      {"/downloads/progr/cards/", 404, "text/plain", "not found"},
      {"/downloads/progr/MoxCalendar01.dll", 404, "text/plain", "not found"},
      // Nothing outside the folders, however the name is spelt.
      {"/musik/../secret.txt", 404, "text/plain", "not found"},
      {"/musik/..%2Fsecret.txt", 404, "text/plain", "not found"},
      {"/musik/%2E%2E%2Fsecret.txt", 404, "text/plain", "not found"},
      {"/downloads/progr/cards/..%2F..%2Fsecret.txt", 404, "text/plain", "not found"},
      {"/packs/..%2Fmusik%2F_playlist.html", 404, "text/plain", "not found"},
      {"/musik/.hidden.mp3", 404, "text/plain", "not found"},
      {"/musik/%2Fetc%2Fpasswd", 404, "text/plain", "not found"},
      {"/musik/..", 404, "text/plain", "not found"},
  };
  for (const Case& c : cases) {
    const HttpAnswer answer = Ask(*server_, c.path);
    EXPECT_EQ(answer.status, c.status) << c.path;
    EXPECT_EQ(answer.type, c.type) << c.path;
    EXPECT_EQ(answer.body, c.body) << c.path;
  }
}

TEST_F(FileRoutes, ALargeFileArrivesWholeAndTheConnectionServesTheNextRequest) {
  ASSERT_TRUE(server_->Running()) << server_->Log();
  const std::string big = RandomBytes(24u << 20);
  Put(Downloads() / "MoxCards06A.dll", big);
  Connection c(server_->Port());
  ASSERT_TRUE(c.Get("/downloads/progr/cards/MoxCards06A.dll"));
  const auto pack = c.Read();
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->status, 200);
  EXPECT_TRUE(pack->body == big);
  ASSERT_TRUE(c.Get("/musik/_playlist.html"));
  const auto page = c.Read();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->body, "Kai~Morning_Song.mp3\n");
}

TEST_F(FileRoutes, ARequestSentWhileAFileIsOnItsWayIsNotMixedIntoIt) {
  ASSERT_TRUE(server_->Running()) << server_->Log();
  const std::string big = RandomBytes(8u << 20);
  Put(Downloads() / "MoxBackG03.dll", big);
  Connection c(server_->Port());
  // Both requests at once: the second arrives while the file is being sent.
  ASSERT_TRUE(c.Send("GET /downloads/progr/cards/MoxBackG03.dll HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
                     "GET /get_ip.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  const auto pack = c.Read();
  ASSERT_TRUE(pack);
  EXPECT_TRUE(pack->body == big);
  // The second is either answered after the file or left for a new connection.
  if (const auto second = c.Read()) {
    EXPECT_EQ(second->body, "127.0.0.1");
  } else {
    EXPECT_TRUE(c.ClosedByServer());
  }
  EXPECT_EQ(Ask(*server_, "/get_ip.php").body, "127.0.0.1");
}

}  // namespace
}  // namespace ruzaduvo::server
