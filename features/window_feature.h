// What the main window offers a feature it hosts, and the hooks it calls on
// it. A feature (the information dial, the calendar, the radio buttons, the
// deal recorder, ...) is a class of its own that owns its timer, pictures and
// state; the window keeps a list of them and calls these hooks, so the window
// does not grow with each feature.
#pragma once

#include <QPainter>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace ruzaduvo::features {

// The screen the main window shows.
enum class Screen { Title, Menu, Table };

class WindowFeatureHost {
 public:
  virtual ~WindowFeatureHost() = default;
  // The main window: the parent of a feature's dialogs and controls.
  virtual QWidget& Window() = 0;
  virtual Screen CurrentScreen() const = 0;
  // The window size mode 1..5 and the layout scale of the table and menu.
  virtual int WindowSizeMode() const = 0;
  virtual double Scale() const = 0;
  // Asks for a repaint of an area; the window then calls Paint.
  virtual void Repaint(const QRect& area) = 0;
};

class WindowFeature {
 public:
  virtual ~WindowFeature() = default;
  // The window moved to another screen, or was laid out at another size.
  virtual void ScreenChanged() {}
  // One tick of the window's timer, on every screen.
  virtual void Tick() {}
  // Paints over the window's own drawing of the current screen; `dirty` is
  // the area being repainted.
  virtual void Paint(QPainter& painter, const QRect& dirty) {
    (void)painter;
    (void)dirty;
  }
  // The interface language changed.
  virtual void LanguageChanged() {}
};

}  // namespace ruzaduvo::features
