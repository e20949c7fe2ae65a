// The program's own mouse cursors. Each is a PNG strip of frames with its
// hot spot ("HotSpot" = "x,y"), frame count ("Frames") and frame time
// ("Delay", ms) in PNG text fields. Loading goes through the file
// "AnimCards.ani" in the program's folder: written, read as a cursor and
// deleted again. A timer steps the frames on every widget the cursor is
// attached to.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

namespace ruzaduvo::settings {

inline constexpr char kAnimatedCursorFile[] = "AnimCards.ani";

class AnimatedCursor : public QObject {
 public:
  // A cursor that is the given standard shape until Load succeeds.
  explicit AnimatedCursor(Qt::CursorShape fallback = Qt::ArrowCursor, QObject* parent = nullptr);

  // Loads the strip through "AnimCards.ani" in `folder`. On failure the
  // cursor stays the fallback shape, `error` gets the system's text and the
  // result is false; the file is gone either way.
  bool Load(const QByteArray& strip, const std::filesystem::path& folder, QString* error = nullptr);

  int FrameCount() const { return int(frames_.size()); }
  int DelayMs() const { return delayMs_; }
  QCursor Frame(int index) const;
  QCursor Current() const { return Frame(frame_); }

  // Shows the cursor over the widget (and keeps its frames moving) until
  // Detach or the widget's end.
  void Attach(QWidget* widget);
  void Detach(QWidget* widget);
  void DetachAll();

  // Moves to the next frame; the timer calls it.
  void Step();
  // The timer runs only while the cursor has frames to step and a widget
  // to show them on.
  bool Animating() const { return timer_.isActive(); }

 private:
  void StartOrStop();

  QCursor fallback_;
  QList<QCursor> frames_;
  int delayMs_ = 0;
  int frame_ = 0;
  QTimer timer_;
  QList<QPointer<QWidget>> widgets_;
};

// The four cursors of the program: "CURARROW", "CURHAND", "CURWAIT",
// "CUREDIT".
class OwnCursors {
 public:
  using ResourceReader = std::function<QByteArray(const QString& name)>;

  OwnCursors();
  // Loads the four strips; returns the first error text, empty when all
  // loaded. A cursor that fails stays its standard shape.
  QString Load(const ResourceReader& read, const std::filesystem::path& folder);

  AnimatedCursor& Arrow() { return *arrow_; }
  AnimatedCursor& Hand() { return *hand_; }
  AnimatedCursor& Wait() { return *wait_; }
  AnimatedCursor& Edit() { return *edit_; }

  // The arrow over the dialog's background, the hand over every control;
  // `on` false gives the widgets back their ordinary cursors.
  void ApplyToDialog(QWidget* dialog, bool on);

 private:
  std::unique_ptr<AnimatedCursor> arrow_, hand_, wait_, edit_;
};

}  // namespace ruzaduvo::settings
