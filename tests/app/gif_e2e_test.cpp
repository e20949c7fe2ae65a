// The real program with deal saving on at the design window size: a demo
// game writes one animated picture per deal into "GIFGame", each whole and
// readable, each ending on the crib count held for five seconds.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImageReader>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "program_process.h"
#include "records/player_file.h"
#include "settings/settings_file.h"

namespace ruzaduvo {
namespace {

namespace fs = std::filesystem;

struct Frames {
  int count = 0;
  std::vector<int> delays;
  bool whole = true;
};

Frames ReadGif(const fs::path& file) {
  QImageReader reader(QString::fromStdString(file.string()), "gif");
  Frames frames;
  while (reader.canRead()) {
    const QImage frame = reader.read();
    if (frame.isNull()) {
      frames.whole = false;
      break;
    }
    ++frames.count;
    frames.delays.push_back(reader.nextImageDelay());
  }
  return frames;
}

TEST(GifDemo, EveryDealOfADemoGameIsSavedAsAnAnimatedPicture) {
  int argc = 1;
  char name[] = "gif_e2e";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);  // the image format plugins

  const fs::path home = fs::temp_directory_path() / ("ruzaduvo_gif_e2e_" + std::to_string(getpid()));
  fs::remove_all(home);
  records::InstallIfFirstStart(home);
  settings::Settings values = settings::DefaultSettings();
  values.WindowSizeMode = 1;
  values.SaveGif = true;
  values.GifWhat = 1;
  values.GifDelay = 200;
  ASSERT_TRUE(settings::WriteSettings(home / settings::kSettingsFileName, values, false, {}));

  const pid_t demo = e2e::StartProgram({"--home", home.string(), "--demo", "1", "--fast", "--variant", "5"},
                                       home.string() + ".log");
  ASSERT_EQ(e2e::WaitProgram(demo), 0) << e2e::ReadAll(home.string() + ".log");

  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(home / "GIFGame")) files.push_back(entry.path());
  // A game to 61 takes several deals; no half-written file stays behind.
  EXPECT_GE(files.size(), 3u);
  for (const fs::path& file : files) {
    EXPECT_EQ(file.extension(), ".gif") << file;
    const Frames frames = ReadGif(file);
    EXPECT_TRUE(frames.whole) << file;
    ASSERT_GE(frames.count, 2) << file;  // the dealt table, then the crib count at least
    EXPECT_EQ(frames.delays.back(), 5000) << file;
    for (int i = 0; i + 1 < frames.count; ++i) EXPECT_EQ(frames.delays[i], 200) << file << " frame " << i;
  }
  fs::remove_all(home);
  fs::remove(home.string() + ".log");
}

}  // namespace
}  // namespace ruzaduvo
