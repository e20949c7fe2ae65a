// Whole messages out of the bytes a TCP connection delivers. A read may hold
// part of a message or several; the stream keeps what arrives and gives out a
// message only when it is complete: a deal is 314 bytes, a game word 6, the
// hello 35 (its 15 fixed bytes and the name padded to 20), the reply 28. A
// chat line is all that has arrived, and bytes that begin with nothing we
// know are dropped.
#pragma once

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
  void Clear() { pending_.clear(); }

 private:
  std::optional<Message> Take(Message::Kind kind, std::size_t length);

  std::string pending_;
};

}  // namespace ruzaduvo::lan
