#include "lan/message_stream.h"

#include "lan/lan_messages.h"

namespace ruzaduvo::lan {

namespace {

// More than a peer can mean: a deal and a chat line with room to spare.
constexpr std::size_t kMaxPending = 64 * 1024;

// The bytes begin with the word, or are the start of it still arriving.
bool BeginsWith(std::string_view bytes, std::string_view word) {
  return bytes.size() >= word.size() ? bytes.substr(0, word.size()) == word : word.substr(0, bytes.size()) == bytes;
}

}  // namespace

void MessageStream::Append(std::string_view bytes) {
  if (bytes.empty()) return;
  if (pending_.size() + bytes.size() > kMaxPending) Clear();  // a flood: start afresh
  pending_.append(bytes);
  readEnds_.push_back(consumed_ + pending_.size());
}

std::optional<Message> MessageStream::Take(Message::Kind kind, std::size_t length) {
  if (pending_.size() < length) return std::nullopt;  // wait for the rest
  Message m{kind, pending_.substr(0, length)};
  pending_.erase(0, length);
  consumed_ += length;
  while (!readEnds_.empty() && readEnds_.front() <= consumed_) readEnds_.pop_front();
  return m;
}

std::optional<Message> MessageStream::Next(bool handshake) {
  if (pending_.empty()) return std::nullopt;
  const std::string_view p = pending_;
  switch (p[0]) {
    case 's': return Take(Message::Kind::Chat, RestOfRead());
    case 'b': return Take(Message::Kind::Deal, kDealLength);
    case 'h': return Take(Message::Kind::Word, kWordLength);
    default: break;
  }
  if (BeginsWith(p, kAbort)) return Take(Message::Kind::Abort, 5);
  if (handshake && BeginsWith(p, kHelloWord)) return Take(Message::Kind::Hello, kHelloFixedLength + kNameLength);
  if (handshake && BeginsWith(p, kHostTag)) return Take(Message::Kind::Reply, 8 + kNameLength);
  return Take(Message::Kind::Unknown, RestOfRead());  // nothing we know: dropped
}

}  // namespace ruzaduvo::lan
