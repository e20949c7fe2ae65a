// Whole frames out of the bytes the tournament game server's connection
// delivers. A deal is 313 bytes; every other frame 20, the sender's seat
// digit last. A read may hold part of a frame or several, a deal and the
// moves behind it included: each is handed over, in the order it came.
// Bytes that begin with nothing we know are dropped a frame's length at a
// time, never past the end of the read they came in (garbage at the end of a
// read does not shift the frames of the next one). The bytes waiting are
// bounded: a flood is dropped.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace ruzaduvo::online {

struct ReceivedFrame {
  enum class Kind {
    Chat,     // "s": a chat line of the other seat
    Deal,     // "b": the next deal
    Move,     // "h": a move of the other seat
    End,      // "e": the server ended the game
    Left,     // "a": the other player left
    TimeUp,   // "T": the other player's time ran out
  } kind;
  // Chat: the text up to the first "#", control characters made blanks
  // (Windows-1251, without the "s"). Deal: the 313 bytes. Move: the word up
  // to the first "#" ("hcri3"). Otherwise empty.
  std::string text;
  int side = 0;  // the seat digit of a 20-character frame (1 or 2)
};

class FrameReader {
 public:
  // One read of the connection.
  void Append(std::string_view bytes);
  // The next whole frame; nothing while the frame at the front is still
  // arriving.
  std::optional<ReceivedFrame> Next();

  bool Empty() const { return pending_.empty(); }
  std::size_t Pending() const { return pending_.size(); }
  // Bytes dropped so far as garbage or flood.
  std::size_t Dropped() const { return dropped_; }
  void Clear();

 private:
  void Drop(std::size_t length);
  std::size_t RestOfRead() const { return readEnds_.front() - consumed_; }

  std::string pending_;
  // Counted from the first byte ever appended: where pending_ begins, and
  // where each read still pending ends.
  std::size_t consumed_ = 0;
  std::deque<std::size_t> readEnds_;
  std::size_t dropped_ = 0;
};

}  // namespace ruzaduvo::online
