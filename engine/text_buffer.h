// A fixed-capacity text builder for bubble texts and wire words, so that the
// deal cycle composes its texts without touching the heap.
#pragma once

#include <cstddef>
#include <string_view>

namespace ruzaduvo::engine {

class TextBuffer {
 public:
  TextBuffer& operator<<(std::string_view text) {
    for (char c : text) Put(c);
    return *this;
  }
  TextBuffer& operator<<(char c) {
    Put(c);
    return *this;
  }
  TextBuffer& operator<<(int number) {
    if (number < 0) {
      Put('-');
      number = -number;
    }
    char digits[12];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number > 0);
    while (n > 0) Put(digits[--n]);
    return *this;
  }
  // Two decimal digits, a leading zero below 10.
  TextBuffer& TwoDigits(int number) {
    Put(static_cast<char>('0' + (number / 10) % 10));
    Put(static_cast<char>('0' + number % 10));
    return *this;
  }
  // Replaces the last character, if any.
  void ReplaceLast(char c) {
    if (length_ > 0) text_[length_ - 1] = c;
  }
  // Drops trailing blanks.
  void TrimRight() {
    while (length_ > 0 && text_[length_ - 1] == ' ') --length_;
  }
  char Last() const { return length_ > 0 ? text_[length_ - 1] : '\0'; }
  std::string_view View() const { return {text_, length_}; }
  void Clear() { length_ = 0; }

 private:
  void Put(char c) {
    if (length_ < kCapacity) text_[length_++] = c;
  }
  static constexpr std::size_t kCapacity = 320;  // the longest text is the 314-byte deal message
  char text_[kCapacity];
  std::size_t length_ = 0;
};

}  // namespace ruzaduvo::engine
