// Draws the program's pictures at build time.
//   picture-generator --own DIR     the program's own pictures and DIR/own.qrc
//   picture-generator --out DIR     the graphics pack's pictures and DIR/pack.qrc
//   picture-generator --sheet FILE [--pack]   a contact sheet to look at
//   picture-generator --icons DIR   the desktop's icons in DIR/hicolor/
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include "paint_kit.h"
#include "picture_set.h"

using namespace ruzaduvo::assets;

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addOption({"own", "Write the own pictures to DIR.", "DIR"});
  parser.addOption({"out", "Write the graphics pack's pictures to DIR.", "DIR"});
  parser.addOption({"sheet", "Write a contact sheet PNG.", "FILE"});
  parser.addOption({"pack", "The contact sheet shows the graphics pack."});
  parser.addOption({"icons", "Write the desktop's application icons under DIR/hicolor.", "DIR"});
  parser.addHelpOption();
  parser.process(app);
  QTextStream err(stderr);
  LoadFonts();
  QString error;
  if (parser.isSet("own") && !WritePictures(OwnPictures(), parser.value("own"), "own.qrc", false, &error)) {
    err << "picture-generator: " << error << "\n";
    return 1;
  }
  if (parser.isSet("out") && !WritePictures(GraphPackPictures(), parser.value("out"), "pack.qrc", true, &error)) {
    err << "picture-generator: " << error << "\n";
    return 1;
  }
  if (parser.isSet("icons") && !WriteIcons(parser.value("icons"), &error)) {
    err << "picture-generator: " << error << "\n";
    return 1;
  }
  if (parser.isSet("sheet")) {
    QImage sheet = ContactSheet(parser.isSet("pack") ? GraphPackPictures() : OwnPictures());
    if (!sheet.save(parser.value("sheet"))) {
      err << "picture-generator: cannot write " << parser.value("sheet") << "\n";
      return 1;
    }
  }
  if (!parser.isSet("own") && !parser.isSet("out") && !parser.isSet("sheet") &&
      !parser.isSet("icons"))
    parser.showHelp(2);
  return 0;
}
