#include "extras/gif/gif_recorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>

#include "extras/gif/gif_file_name.h"
#include "gif_decoding.h"

namespace ruzaduvo::gif {
namespace {

namespace fs = std::filesystem;
using features::Screen;

QImage StripedTable(const QSize& size) {
  QImage picture(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    const QRgb colour = (y / 3) % 2 ? qRgb(0, 0x96, 0) : qRgb(0, 0x64, 0);
    std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), size.width(), colour);
  }
  return picture;
}

// A window at the design size: the striped table, one card that moves, and
// the action button.
class TableWindow : public QWidget, public features::WindowFeatureHost {
 public:
  TableWindow() {
    setFixedSize(760, 500);
    background = StripedTable(size());
    auto* button = new QPushButton(QStringLiteral("Ok"), this);
    button->setGeometry(620, 440, 110, 40);
  }
  QWidget& Window() override { return *this; }
  Screen CurrentScreen() const override { return screen; }
  int WindowSizeMode() const override { return sizeMode; }
  double Scale() const override { return 1.0; }
  void Repaint(const QRect& area) override { update(area); }

  void MoveCard(int step) {
    card = QRect(40 + step, 150, 69, 94);
    repaint();  // on the screen at once, as a tick comes after the paint
  }
  // The window as it shows now.
  QImage Picture() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

  Screen screen = Screen::Table;
  int sizeMode = 1;
  GifRecorder* recorder = nullptr;
  QImage background;
  QRect card{40, 150, 69, 94};
  QList<QRect> bannerPaints;  // the areas painted while the banner was up

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    p.drawImage(0, 0, background);
    p.fillRect(card, Qt::white);
    p.setPen(Qt::red);
    p.drawText(card.adjusted(4, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("7"));
    if (!recorder) return;
    recorder->Paint(p, event->rect());
    if (recorder->BannerShown()) bannerPaints << event->rect();
  }
};

class GifRecorderTest : public testing::Test {
 protected:
  GifRecorderTest() {
    window.show();
    QApplication::processEvents();
    GifRecorderSetup setup;
    setup.programFolder = folder;
    setup.settings = [this] { return settings; };
    setup.bannerLook = [this] {
      QImage bar(350, 80, QImage::Format_ARGB32);
      bar.fill(QColor(250, 230, 120));
      return GifBannerLook{window.background, bar, QStringLiteral("Creating a GIF..."), QFont()};
    };
    setup.restoreMenu = [this] { ++menuRestored; };
    setup.clock = [] { return QDateTime(QDate(2025, 3, 14), QTime(21, 5, 9)); };
    recorder = std::make_unique<GifRecorder>(window, setup);
    window.recorder = recorder.get();
    settings.GifSaving = true;
    settings.GifFrameDelay = 120;
  }
  ~GifRecorderTest() override { window.recorder = nullptr; }

  // A deal in which the card moves `moves` times, one picture a tick; the
  // pictures the recording should hold.
  QList<QImage> PlayDeal(int moves) {
    recorder->DealStarted();
    QList<QImage> shown{window.Picture()};
    for (int step = 1; step <= moves; ++step) {
      window.MoveCard(step);
      recorder->CaptureGifFrame();
      shown << window.Picture();
    }
    return shown;
  }
  QStringList Files() const {
    return QDir(QString::fromStdString((folder / kGifFolderName).string()))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  DecodedGif Saved() const {
    return DecodeGifFile(QString::fromStdString((folder / kGifFolderName / "2025.03.14-21.05.09.gif").string()));
  }

  QTemporaryDir dir;
  fs::path folder = fs::path(dir.path().toStdString());
  TableWindow window;
  GifSettings settings;
  int menuRestored = 0;
  std::unique_ptr<GifRecorder> recorder;
};

TEST_F(GifRecorderTest, AStillWindowAddsNoFrames) {
  recorder->DealStarted();
  EXPECT_TRUE(recorder->TimerGIF().isActive());
  EXPECT_EQ(recorder->TimerGIF().interval(), 100);
  EXPECT_EQ(recorder->FrameCount(), 1);  // the dealt table
  for (int tick = 0; tick < 5; ++tick) recorder->CaptureGifFrame();
  EXPECT_EQ(recorder->FrameCount(), 1);
  window.MoveCard(1);
  recorder->CaptureGifFrame();
  recorder->CaptureGifFrame();
  EXPECT_EQ(recorder->FrameCount(), 2);
}

// The file of a deal shows every picture taken, each for the set delay and
// the last one for five seconds.
TEST_F(GifRecorderTest, TheCribCountSavesTheDealAsItWasShown) {
  const QList<QImage> shown = PlayDeal(4);
  window.MoveCard(30);  // the crib count's picture, taken at the save
  recorder->CribCounted();
  const QImage last = window.Picture();

  EXPECT_FALSE(recorder->Recording());
  EXPECT_FALSE(recorder->TimerGIF().isActive());
  EXPECT_EQ(Files(), QStringList{"2025.03.14-21.05.09.gif"});
  EXPECT_EQ(recorder->LastFile(), folder / "GIFGame" / "2025.03.14-21.05.09.gif");
  const DecodedGif gif = Saved();
  ASSERT_EQ(gif.frames.size(), 6);
  EXPECT_EQ(gif.delaysMs, (QList<int>{120, 120, 120, 120, 120, 5000}));
  for (int i = 0; i < 5; ++i) EXPECT_LE(MaxChannelDifference(gif.frames[i], shown[i]), 2) << "frame " << i;
  EXPECT_LE(MaxChannelDifference(gif.frames[5], last), 2);
  EXPECT_FALSE(gif.bytes.contains("NETSCAPE"));
  // Later frames hold only the card's old and new place.
  ASSERT_TRUE(gif.read);
  EXPECT_EQ(gif.areas[0], QRect(0, 0, 760, 500));
  EXPECT_EQ(gif.areas[1], QRect(40, 150, 70, 94));
}

TEST_F(GifRecorderTest, WithoutSavingOrAtAnotherWindowSizeNothingIsRecorded) {
  struct Case {
    const char* name;
    bool saving;
    int sizeMode;
  };
  for (const Case& c : {Case{"saving off", false, 1}, Case{"a larger window", true, 3}}) {
    SCOPED_TRACE(c.name);
    settings.GifSaving = c.saving;
    window.sizeMode = c.sizeMode;
    PlayDeal(3);
    EXPECT_FALSE(recorder->Recording());
    EXPECT_FALSE(recorder->TimerGIF().isActive());
    recorder->CribCounted();
    recorder->TableLeft();
    recorder->RestoreMenuAfterGifGame();
    EXPECT_FALSE(fs::exists(folder / kGifFolderName));
    EXPECT_EQ(menuRestored, 0);
  }
}

// Leaving the table or closing the window during a deal saves what was
// recorded; from the menu screen nothing is saved.
TEST_F(GifRecorderTest, LeavingDuringADealSavesWhatWasRecorded) {
  struct Case {
    const char* name;
    std::function<void(GifRecorder&, TableWindow&)> leave;
    bool saved;
  };
  const Case cases[] = {
      {"exit to menu", [](GifRecorder& r, TableWindow&) { r.TableLeft(); }, true},
      {"the window closes at the table", [](GifRecorder& r, TableWindow&) { r.ProgramClosing(); }, true},
      {"the window closes at the menu after a game that ended in the play",
       [](GifRecorder& r, TableWindow& w) {
         w.screen = Screen::Menu;
         r.ScreenChanged();
         r.ProgramClosing();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder / kGifFolderName);
    window.screen = Screen::Table;
    const QList<QImage> shown = PlayDeal(2);
    c.leave(*recorder, window);
    EXPECT_FALSE(recorder->Recording());
    if (!c.saved) {
      EXPECT_EQ(Files(), QStringList{});
      continue;
    }
    const DecodedGif gif = Saved();
    ASSERT_EQ(gif.frames.size(), 3);
    EXPECT_EQ(gif.delaysMs, (QList<int>{120, 120, 5000}));
    EXPECT_LE(MaxChannelDifference(gif.frames[2], shown[2]), 2);
  }
}

TEST_F(GifRecorderTest, ANewDealDropsTheUnsavedRecording) {
  PlayDeal(3);
  PlayDeal(1);
  recorder->CribCounted();
  EXPECT_EQ(Files(), QStringList{"2025.03.14-21.05.09.gif"});
  EXPECT_EQ(Saved().frames.size(), 2);
}

TEST_F(GifRecorderTest, ADealKeepsAtMost250Frames) {
  const QList<QImage> shown = PlayDeal(260);
  EXPECT_EQ(recorder->FrameCount(), 250);
  recorder->CribCounted();
  const DecodedGif gif = Saved();
  ASSERT_EQ(gif.frames.size(), 250);
  EXPECT_EQ(gif.delaysMs.last(), 5000);
  EXPECT_EQ(gif.delaysMs.count(120), 249);
  EXPECT_LE(MaxChannelDifference(gif.frames.last(), shown[249]), 2);
}

// The name is the moment of saving in ASCII digits, and the program's
// locale is left as it was.
TEST_F(GifRecorderTest, TheFileIsNamedAfterTheMomentOfSaving) {
  const QLocale before;
  const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
  QLocale::setDefault(arabic);
  EXPECT_EQ(GifFileName(QDateTime(QDate(2025, 3, 14), QTime(21, 5, 9))), "2025.03.14-21.05.09.gif");
  EXPECT_EQ(GifFileName(QDateTime(QDate(2024, 12, 1), QTime(0, 0, 0))), "2024.12.01-00.00.00.gif");
  PlayDeal(1);
  recorder->CribCounted();
  EXPECT_EQ(Files(), QStringList{"2025.03.14-21.05.09.gif"});
  EXPECT_EQ(QLocale(), arabic);
  QLocale::setDefault(before);
}

TEST_F(GifRecorderTest, TheBannerShowsDuringTheSaveOnly) {
  PlayDeal(2);
  const QImage before = window.Picture();
  window.bannerPaints.clear();
  recorder->TableLeft();
  const QRect place(292, 230, 175, 40);  // the middle of 760 x 500
  EXPECT_EQ(recorder->BannerRect(), place);
  ASSERT_FALSE(window.bannerPaints.isEmpty()) << "the banner must be painted before the file is written";
  EXPECT_TRUE(window.bannerPaints.first().contains(place));
  EXPECT_FALSE(recorder->BannerShown());
  EXPECT_EQ(window.Picture(), before);
}

TEST_F(GifRecorderTest, AFailedWriteLeavesNoFileAndStopsTheRecording) {
  std::ofstream(folder / kGifFolderName) << "not a folder";
  PlayDeal(3);
  recorder->CribCounted();
  EXPECT_FALSE(recorder->Recording());
  EXPECT_FALSE(recorder->BannerShown());
  EXPECT_TRUE(recorder->LastFile().empty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"GIFGame"});
  // The next deal records again once the folder can be made.
  fs::remove(folder / kGifFolderName);
  PlayDeal(1);
  recorder->CribCounted();
  EXPECT_EQ(Files(), QStringList{"2025.03.14-21.05.09.gif"});
}

TEST_F(GifRecorderTest, TheMenuIsRestoredAfterARecordedGame) {
  recorder->RestoreMenuAfterGifGame();
  EXPECT_EQ(menuRestored, 1);
}

// The picture holds the window's frame too; the client area inside it is
// the table as shown.
TEST_F(GifRecorderTest, TheScreenModeRecordsTheWholeWindow) {
  settings.GifCaptureMode = kCaptureScreen;
  const QList<QImage> shown = PlayDeal(2);
  recorder->CribCounted();
  const DecodedGif gif = Saved();
  ASSERT_GE(gif.frames.size(), 3);
  EXPECT_EQ(gif.frames[0].size(), window.frameGeometry().size());
  const QRect client(window.geometry().topLeft() - window.frameGeometry().topLeft(), window.size());
  EXPECT_LE(MaxChannelDifference(gif.frames.last().copy(client), shown.last()), 2);
}

}  // namespace
}  // namespace ruzaduvo::gif
