// Whole messages out of the bytes a TCP connection delivers. A read may hold
// part of a message or several; the stream keeps what arrives and gives out a
// message only when it is complete: a deal is 314 bytes, a game word 6, the
// hello 35 (its 15 fixed bytes and the name padded to 20), the reply 28. A
// chat line is the rest of the read it came in, and bytes that begin with
// nothing we know are dropped to the end of their read. The reads are kept
// apart, so reads that wait together (the window was busy) mean the same as
// reads taken one by one.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace ruzaduvo::lan {

struct Message {
  enum class Kind { Chat, Abort, Hello, Reply, Deal, Word, Unknown } kind;
  std::string text;
};

class MessageStream {
 public:
  // One read of the connection.
  void Append(std::string_view bytes);
  // The next whole message. `handshake` is true while the hello exchange is
  // under way (a hello or its reply may come).
  std::optional<Message> Next(bool handshake);
  bool Empty() const { return pending_.empty(); }
  std::size_t Pending() const { return pending_.size(); }
  void Clear() {
    consumed_ += pending_.size();
    pending_.clear();
    readEnds_.clear();
  }

 private:
  std::optional<Message> Take(Message::Kind kind, std::size_t length);
  // The bytes from the start of pending_ to the end of the read they began in.
  std::size_t RestOfRead() const { return readEnds_.front() - consumed_; }

  std::string pending_;
  // Counted from the first byte ever appended: where pending_ begins, and
  // where each read still pending ends.
  std::size_t consumed_ = 0;
  std::deque<std::size_t> readEnds_;
};

}  // namespace ruzaduvo::lan
