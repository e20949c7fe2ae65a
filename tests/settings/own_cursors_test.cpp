#include <QBuffer>
#include <QCheckBox>
#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>

#include "../records/temp_folder.h"
#include "settings/animated_cursor.h"
#include "settings/form_options.h"
#include "options_fixture.h"

namespace ruzaduvo::settings {
namespace {

// A strip of `frames` 32 x 32 frames, each a different grey, with the text
// fields the program's cursors carry.
QByteArray CursorStrip(int frames, const QString& hotSpot, int delayMs) {
  QImage strip(32 * frames, 32, QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  for (int i = 0; i < frames; ++i) p.fillRect(32 * i + 4, 4, 20, 20, QColor(40 * i, 40 * i, 40 * i));
  p.end();
  strip.setText("HotSpot", hotSpot);
  strip.setText("Frames", QString::number(frames));
  strip.setText("Delay", QString::number(delayMs));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "png").write(strip);
  return bytes;
}

QImage Shown(const QWidget& widget) { return widget.cursor().pixmap().toImage(); }

TEST(OwnCursors, AStripIsLoadedThroughTheCursorFileWhichIsThenGone) {
  records::TempFolder folder("cursor");
  AnimatedCursor cursor;
  QString error;
  ASSERT_TRUE(cursor.Load(CursorStrip(4, "12,5", 90), folder.path(), &error)) << error.toStdString();
  EXPECT_EQ(cursor.FrameCount(), 4);
  EXPECT_EQ(cursor.DelayMs(), 90);
  EXPECT_EQ(cursor.Frame(0).hotSpot(), QPoint(12, 5));
  EXPECT_EQ(cursor.Frame(2).pixmap().size(), QSize(32, 32));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / kAnimatedCursorFile));
}

TEST(OwnCursors, TheTimerStepsTheFramesOnEveryAttachedWidget) {
  records::TempFolder folder("cursor");
  AnimatedCursor cursor;
  ASSERT_TRUE(cursor.Load(CursorStrip(3, "1,1", 50), folder.path()));
  EXPECT_FALSE(cursor.Animating());
  QWidget a, b;
  cursor.Attach(&a);
  EXPECT_TRUE(cursor.Animating());
  cursor.Attach(&b);
  EXPECT_EQ(Shown(a), cursor.Frame(0).pixmap().toImage());
  cursor.Step();
  EXPECT_EQ(Shown(a), cursor.Frame(1).pixmap().toImage());
  EXPECT_EQ(Shown(b), cursor.Frame(1).pixmap().toImage());
  cursor.Detach(&b);
  cursor.Step();
  EXPECT_EQ(Shown(a), cursor.Frame(2).pixmap().toImage());
  EXPECT_TRUE(Shown(b).isNull());
  {
    QWidget gone;
    cursor.Attach(&gone);
  }
  cursor.Step();  // a destroyed widget is simply dropped
  cursor.DetachAll();
  EXPECT_FALSE(cursor.Animating());
}

TEST(OwnCursors, AFailedLoadKeepsTheStandardShapeAndLeavesNoFile) {
  records::TempFolder folder("cursor");
  struct Case {
    const char* what;
    QByteArray bytes;
    std::filesystem::path where;
  } cases[] = {
      {"damaged picture", QByteArray("\x89PNG but not really", 20), folder.path()},
      {"no folder to write in", CursorStrip(2, "1,1", 10), folder.path() / "missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimatedCursor cursor(Qt::PointingHandCursor);
    QString error;
    EXPECT_FALSE(cursor.Load(c.bytes, c.where, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(cursor.Current().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(std::filesystem::exists(c.where / kAnimatedCursorFile));
  }
}

TEST(OwnCursors, AStripWhoseFrameCountDoesNotDivideItIsOneFrame) {
  records::TempFolder folder("cursor");
  AnimatedCursor cursor;
  QByteArray strip = CursorStrip(3, "0,0", 10);
  QImage image = QImage::fromData(strip);
  image.setText("Frames", "5");  // 96 pixels do not split into 5 frames
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "png").write(image);
  ASSERT_TRUE(cursor.Load(bytes, folder.path()));
  EXPECT_EQ(cursor.FrameCount(), 1);
}

TEST_F(SettingsFolder, TheOptionsDialogShowsTheOwnArrowAndHandWhileTheyAreOn) {
  OwnCursors cursors;
  const QByteArray arrow = CursorStrip(1, "2,1", 0), hand = CursorStrip(8, "12,5", 90);
  EXPECT_TRUE(cursors.Load([&](const QString& name) { return name == "CURARROW" ? arrow : hand; }, folder_.path()).isEmpty());
  TFormOptions dialog(*store_, nullptr, &artwork_, &cursors);
  QCheckBox* control = dialog.findChild<QCheckBox*>("CheckSound");
  EXPECT_EQ(Shown(*control), cursors.Hand().Current().pixmap().toImage());
  EXPECT_EQ(Shown(dialog), cursors.Arrow().Current().pixmap().toImage());
  dialog.findChild<QCheckBox*>("CheckCursor")->click();
  EXPECT_TRUE(Shown(*control).isNull());
  EXPECT_TRUE(Shown(dialog).isNull());
}

}  // namespace
}  // namespace ruzaduvo::settings
