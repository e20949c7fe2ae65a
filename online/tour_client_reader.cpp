#include "online/tour_client_reader.h"

#include <algorithm>

#include "common/cp1251.h"
#include "online/tour_frame.h"

namespace ruzaduvo::online {

namespace {

// A deal and every frame a game can hold, with room to spare.
constexpr std::size_t kMaxPending = 64 * 1024;

std::optional<ReceivedFrame::Kind> KindOf(char first) {
  using Kind = ReceivedFrame::Kind;
  switch (first) {
    case 's': return Kind::Chat;
    case 'b': return Kind::Deal;
    case 'h': return Kind::Move;
    case 'e': return Kind::End;
    case 'a': return Kind::Left;
    case 'T': return Kind::TimeUp;
    default: return std::nullopt;
  }
}

}  // namespace

void FrameReader::Append(std::string_view bytes) {
  if (bytes.empty()) return;
  if (pending_.size() + bytes.size() > kMaxPending) Clear();  // a flood: start afresh
  if (bytes.size() > kMaxPending) {
    dropped_ += bytes.size();
    consumed_ += bytes.size();
    return;
  }
  pending_.append(bytes);
  readEnds_.push_back(consumed_ + pending_.size());
}

void FrameReader::Clear() {
  dropped_ += pending_.size();
  consumed_ += pending_.size();
  pending_.clear();
  readEnds_.clear();
}

void FrameReader::Drop(std::size_t length) {
  pending_.erase(0, length);
  consumed_ += length;
  while (!readEnds_.empty() && readEnds_.front() <= consumed_) readEnds_.pop_front();
}

std::optional<ReceivedFrame> FrameReader::Next() {
  while (!pending_.empty()) {
    const auto kind = KindOf(pending_[0]);
    if (!kind) {  // garbage: a frame's length, or to the end of its read
      const std::size_t length = std::min(kFrameLength, RestOfRead());
      dropped_ += length;
      Drop(length);
      continue;
    }
    const std::size_t length = *kind == ReceivedFrame::Kind::Deal ? kDealFrameLength : kFrameLength;
    if (pending_.size() < length) return std::nullopt;  // wait for the rest
    ReceivedFrame frame{*kind, pending_.substr(0, length)};
    Drop(length);
    if (*kind == ReceivedFrame::Kind::Deal) return frame;
    // Every other frame ends with the seat digit; one without it is garbage.
    frame.side = FrameSeat(frame.text);
    if (frame.side == 0) {
      dropped_ += length;
      continue;
    }
    if (*kind == ReceivedFrame::Kind::Chat)
      frame.text = common::Cp1251TextOnly(FrameText(frame.text).substr(1));
    else if (*kind == ReceivedFrame::Kind::Move)
      frame.text = std::string(FrameText(frame.text));
    else
      frame.text.clear();
    return frame;
  }
  return std::nullopt;
}

}  // namespace ruzaduvo::online
