// What the end-to-end tests of the game program share.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ruzaduvo::e2e {

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace ruzaduvo::e2e
