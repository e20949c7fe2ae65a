#include "extras/gif/gif_file_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <fstream>

#include "gif_decoding.h"

namespace ruzaduvo::gif {
namespace {

namespace fs = std::filesystem;

QImage Picture(int step) {
  QImage picture(120, 80, QImage::Format_RGB32);
  picture.fill(QColor(0, 0x64, 0));
  QPainter(&picture).fillRect(step * 10, 10, 20, 30, Qt::white);
  return picture;
}

QStringList Entries(const fs::path& folder) {
  return QDir(QString::fromStdString(folder.string())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

class GifFileWriterTest : public testing::Test {
 protected:
  QTemporaryDir dir;
  fs::path folder = fs::path(dir.path().toStdString()) / "GIFGame";
};

TEST_F(GifFileWriterTest, TheFinishedFileTakesItsNameAndTheLastFrameItsDelay) {
  {
    GifFileWriter writer(folder);
    for (int i = 0; i < 3; ++i) writer.AddFrame(Picture(i), 300);
    ASSERT_TRUE(writer.Finish("deal.gif", 5000)) << writer.Error().toStdString();
  }
  EXPECT_EQ(Entries(folder), QStringList{"deal.gif"});
  const DecodedGif gif = DecodeGifFile(QString::fromStdString((folder / "deal.gif").string()));
  ASSERT_EQ(gif.frames.size(), 3);
  EXPECT_EQ(gif.delaysMs, (QList<int>{300, 300, 5000}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gif.frames[i], Picture(i));
}

TEST_F(GifFileWriterTest, AnUnfinishedFileIsRemoved) {
  {
    GifFileWriter writer(folder);
    for (int i = 0; i < 5; ++i) writer.AddFrame(Picture(i), 100);
  }
  EXPECT_EQ(Entries(folder), QStringList{});
}

TEST_F(GifFileWriterTest, AFileWithoutFramesIsNotWritten) {
  GifFileWriter writer(folder);
  EXPECT_FALSE(writer.Finish("deal.gif", 5000));
  EXPECT_FALSE(fs::exists(folder / "deal.gif"));
}

// Whatever stops the write, nothing of the file stays: neither under its
// name nor as a temporary file.
TEST_F(GifFileWriterTest, AFailedWriteLeavesNoFile) {
  struct Case {
    const char* name;
    std::function<void()> obstruct;
    QStringList left;  // what the folder holds afterwards
  };
  const Case cases[] = {
      {"the folder cannot be made", [&] { std::ofstream(folder) << "a file"; }, {}},
      {"the folder is a dangling link", [&] { fs::create_symlink(folder.string() + ".gone", folder); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    c.obstruct();
    {
      GifFileWriter writer(folder);
      for (int i = 0; i < 3; ++i) writer.AddFrame(Picture(i), 100);
      EXPECT_FALSE(writer.Finish("deal.gif", 5000));
      EXPECT_FALSE(writer.Error().isEmpty());
    }
    if (fs::is_directory(folder)) EXPECT_EQ(Entries(folder), c.left);
    else EXPECT_TRUE(fs::is_regular_file(folder) || fs::is_symlink(folder));
  }
}

// Two deals saved within the same second: the second file takes the next
// free name, and both stay whole.
TEST_F(GifFileWriterTest, ASecondDealOfTheSameSecondTakesTheNextName) {
  for (int deal = 0; deal < 3; ++deal) {
    GifFileWriter writer(folder);
    for (int i = 0; i < 2; ++i) writer.AddFrame(Picture(deal + i), 100);
    ASSERT_TRUE(writer.Finish("deal.gif", 5000)) << writer.Error().toStdString();
    EXPECT_EQ(writer.Written().filename(), deal == 0 ? "deal.gif" : "deal-" + std::to_string(deal + 1) + ".gif");
  }
  EXPECT_EQ(Entries(folder), (QStringList{"deal-2.gif", "deal-3.gif", "deal.gif"}));
  for (const char* name : {"deal.gif", "deal-2.gif", "deal-3.gif"})
    EXPECT_EQ(DecodeGifFile(QString::fromStdString((folder / name).string())).frames.size(), 2) << name;
}

}  // namespace
}  // namespace ruzaduvo::gif
