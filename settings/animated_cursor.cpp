#include "settings/animated_cursor.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTabBar>

namespace ruzaduvo::settings {
namespace {

struct Strip {
  QImage image;
  QPoint hotSpot;
  int frames = 1;
  int delayMs = 0;
};

// Writes the strip to the cursor file, reads it back and deletes the file.
bool ReadThroughFile(const QByteArray& bytes, const QString& path, Strip& strip, QString* error) {
  {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
      if (error) *error = out.errorString();
      QFile::remove(path);
      return false;
    }
  }
  QString hot;
  int frames = 0;
  {
    // The text fields come with the header, before the picture is read.
    QImageReader reader(path, "png");
    hot = reader.text("HotSpot");
    frames = reader.text("Frames").toInt();
    strip.delayMs = reader.text("Delay").toInt();
    strip.image = reader.read();
    if (strip.image.isNull() && error) *error = reader.errorString();
  }
  QFile::remove(path);
  if (strip.image.isNull()) return false;
  const QStringList xy = hot.split(',');
  if (xy.size() == 2) strip.hotSpot = QPoint(xy[0].toInt(), xy[1].toInt());
  strip.frames = frames > 0 && strip.image.width() % frames == 0 ? frames : 1;
  return true;
}

bool IsControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
         qobject_cast<const QTabBar*>(w);
}

}  // namespace

AnimatedCursor::AnimatedCursor(Qt::CursorShape fallback, QObject* parent) : QObject(parent), fallback_(fallback) {
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
}

bool AnimatedCursor::Load(const QByteArray& strip, const std::filesystem::path& folder, QString* error) {
  const QString path = QString::fromStdString((folder / kAnimatedCursorFile).string());
  Strip read;
  if (!ReadThroughFile(strip, path, read, error)) return false;
  frames_.clear();
  const int width = read.image.width() / read.frames;
  for (int i = 0; i < read.frames; ++i)
    frames_ << QCursor(QPixmap::fromImage(read.image.copy(i * width, 0, width, read.image.height())),
                       read.hotSpot.x(), read.hotSpot.y());
  delayMs_ = read.delayMs;
  frame_ = 0;
  timer_.stop();
  for (const QPointer<QWidget>& w : widgets_)
    if (w) w->setCursor(Current());
  StartOrStop();
  return true;
}

void AnimatedCursor::StartOrStop() {
  widgets_.removeAll(QPointer<QWidget>());
  const bool wanted = frames_.size() > 1 && delayMs_ > 0 && !widgets_.isEmpty();
  if (wanted && !timer_.isActive()) timer_.start(delayMs_);
  if (!wanted) timer_.stop();
}

QCursor AnimatedCursor::Frame(int index) const {
  if (frames_.isEmpty()) return fallback_;
  return frames_[index % frames_.size()];
}

void AnimatedCursor::Attach(QWidget* widget) {
  if (!widget) return;
  if (!widgets_.contains(widget)) widgets_ << widget;
  widget->setCursor(Current());
  StartOrStop();
}

void AnimatedCursor::Detach(QWidget* widget) {
  widgets_.removeAll(widget);
  if (widget) widget->unsetCursor();
  StartOrStop();
}

void AnimatedCursor::DetachAll() {
  for (const QPointer<QWidget>& w : widgets_)
    if (w) w->unsetCursor();
  widgets_.clear();
  StartOrStop();
}

void AnimatedCursor::Step() {
  StartOrStop();
  if (frames_.size() < 2) return;
  frame_ = (frame_ + 1) % int(frames_.size());
  for (const QPointer<QWidget>& w : widgets_) w->setCursor(Current());
}

OwnCursors::OwnCursors()
    : arrow_(std::make_unique<AnimatedCursor>(Qt::ArrowCursor)),
      hand_(std::make_unique<AnimatedCursor>(Qt::PointingHandCursor)),
      wait_(std::make_unique<AnimatedCursor>(Qt::WaitCursor)),
      edit_(std::make_unique<AnimatedCursor>(Qt::IBeamCursor)) {}

QString OwnCursors::Load(const ResourceReader& read, const std::filesystem::path& folder) {
  QString first;
  const std::pair<const char*, AnimatedCursor*> cursors[] = {
      {"CURARROW", arrow_.get()}, {"CURHAND", hand_.get()}, {"CURWAIT", wait_.get()}, {"CUREDIT", edit_.get()}};
  for (const auto& [name, cursor] : cursors) {
    QString error;
    if (!cursor->Load(read(QString::fromLatin1(name)), folder, &error) && first.isEmpty()) first = error;
  }
  return first;
}

void OwnCursors::ApplyToDialog(QWidget* dialog, bool on) {
  QList<QWidget*> widgets = dialog->findChildren<QWidget*>();
  widgets.prepend(dialog);
  for (QWidget* w : widgets) {
    AnimatedCursor& cursor = IsControl(w) ? *hand_ : *arrow_;
    if (on) cursor.Attach(w);
    else cursor.Detach(w);
  }
}

}  // namespace ruzaduvo::settings
