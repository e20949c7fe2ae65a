// An empty Qt Widgets window of the game's size: the yardstick for the
// game's start-up time (bench/startup.sh).
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("EmptyWindow"));
  window.setFixedSize(760, 500);
  window.show();
  return app.exec();
}
