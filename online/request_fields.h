// Small helpers shared by the request files: field names built from the
// game label, numbers as text, and reading split answers into records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "answer_patterns.h"
#include "number_text.h"
#include "web_records.h"

namespace ruzaduvo::online {

inline std::string Labelled(const char* suffix) { return std::string(kGameLabel) + suffix; }
inline std::string Num(long long value) { return std::to_string(value); }
inline std::string SexText(char sex) { return std::string(1, sex); }

// The last number of an answer as an int, or the documented -1 when the
// request failed or the number is missing or too large.
inline int LastNumberOrFail(const std::optional<std::string>& answer) {
  return (answer ? AsInt(LastNumber(*answer)) : std::nullopt).value_or(-1);
}

// Field n of a split answer into a text, an integer, a real or a sex
// character; a field not sent leaves the target as it was.
inline void TakeText(const std::vector<std::string>& f, std::size_t n, std::string& target) {
  if (auto* v = FieldAt(f, n)) target = *v;
}
inline void TakeInt(const std::vector<std::string>& f, std::size_t n, int& target) {
  if (auto* v = FieldAt(f, n)) target = ReadInt(*v, target);
}
inline void TakeReal(const std::vector<std::string>& f, std::size_t n, double& target) {
  if (auto* v = FieldAt(f, n)) target = ReadReal(*v);
}
inline void TakeSex(const std::vector<std::string>& f, std::size_t n, char& target) {
  if (auto* v = FieldAt(f, n); v && !v->empty()) target = (*v)[0];
}

}  // namespace ruzaduvo::online
