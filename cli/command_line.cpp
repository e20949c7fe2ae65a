#include "command_line.h"

#include <charconv>

namespace ruzaduvo::cli {

CommandLine::CommandLine(const std::vector<std::string>& words, const std::set<std::string>& flags,
                         const std::set<std::string>& valued) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w.rfind("--", 0) != 0) {
      plain_.push_back(w);
      continue;
    }
    const std::string name = w.substr(2);
    if (flags.count(name)) {
      options_[name] = "";
    } else if (valued.count(name)) {
      if (i + 1 >= words.size()) throw UsageError("option --" + name + " needs a value");
      options_[name] = words[++i];
    } else {
      throw UsageError("unknown option " + w);
    }
  }
}

std::string CommandLine::Value(const std::string& name) const {
  auto it = options_.find(name);
  if (it == options_.end()) throw UsageError("option --" + name + " is required");
  return it->second;
}

std::string CommandLine::ValueOr(const std::string& name, const std::string& fallback) const {
  auto it = options_.find(name);
  return it == options_.end() ? fallback : it->second;
}

long long CommandLine::Integer(const std::string& name, long long low, long long high) const {
  const std::string text = Value(name);
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    throw UsageError("--" + name + " must be a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", not \"" + text + "\"");
  return value;
}

}  // namespace ruzaduvo::cli
