#include "common/folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace ruzaduvo::common {
namespace {

// Sets or clears an environment variable for one test and restores it.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  ~EnvVar() {
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Folders, ChoosesOptionThenEnvironmentThenXdgThenHome) {
  EnvVar home("HOME", "/home/tester");
  EnvVar xdg("XDG_DATA_HOME", nullptr);
  EnvVar own("RUZADUVO_HOME", nullptr);
  EXPECT_EQ(ProgramFolder(), "/home/tester/.local/share/MoxGames/Ruzaduvo");
  {
    EnvVar relative("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
    EXPECT_EQ(ProgramFolder(), "/home/tester/.local/share/MoxGames/Ruzaduvo");
  }
  EnvVar data("XDG_DATA_HOME", "/data");
  EXPECT_EQ(ProgramFolder(), "/data/MoxGames/Ruzaduvo");
  EnvVar set("RUZADUVO_HOME", "/games/cribbage");
  EXPECT_EQ(ProgramFolder(), "/games/cribbage");
  EXPECT_EQ(ProgramFolder(std::string("/opt/x/")), "/opt/x/");
  EXPECT_EQ(ProgramFolder(std::string("")), "/games/cribbage");
}

TEST(Folders, SharedFolderIsTheOneAbove) {
  EXPECT_EQ(SharedFolder("/data/MoxGames/Ruzaduvo"), "/data/MoxGames");
  EXPECT_EQ(SharedFolder("/data/MoxGames/Ruzaduvo/"), "/data/MoxGames");
}

}  // namespace
}  // namespace ruzaduvo::common
