// The parsed words of one ruzaduvo-cli command: named options and the plain
// arguments after them, and the usage error that ends a command with exit 2.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruzaduvo::cli {

// Bad input: the message goes to standard error and the command exits 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class CommandLine {
 public:
  // `flags` take no value; every other "--name" takes the next word.
  CommandLine(const std::vector<std::string>& words, const std::set<std::string>& flags,
              const std::set<std::string>& valued);

  bool Has(const std::string& name) const { return options_.count(name) > 0; }
  std::string Value(const std::string& name) const;           // throws when missing
  std::string ValueOr(const std::string& name, const std::string& fallback) const;
  long long Integer(const std::string& name, long long low, long long high) const;
  const std::vector<std::string>& Plain() const { return plain_; }

 private:
  std::map<std::string, std::string> options_;
  std::vector<std::string> plain_;
};

}  // namespace ruzaduvo::cli
