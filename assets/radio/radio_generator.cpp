// Draws the radio's pictures at build time.
//   radio-generator --list FILE --out DIR   the radio pack's pictures and DIR/pack.qrc
//   radio-generator --own DIR               the menu set and lamps and DIR/own.qrc
//   radio-generator --list FILE --sheet F   a contact sheet to look at
// FILE is the station list: every logo it names is drawn.
#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include "assets/pictures/chat_pictures.h"
#include "assets/pictures/paint_kit.h"
#include "radio_art.h"

using namespace ruzaduvo::assets;

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addOption({"list", "The station list whose logos are drawn.", "FILE"});
  parser.addOption({"out", "Write the radio pack's pictures to DIR.", "DIR"});
  parser.addOption({"own", "Write the program's own radio pictures to DIR.", "DIR"});
  parser.addOption({"sheet", "Write a contact sheet PNG.", "FILE"});
  parser.addHelpOption();
  parser.process(app);
  QTextStream err(stderr);
  if (!parser.isSet("out") && !parser.isSet("own") && !parser.isSet("sheet")) parser.showHelp(2);
  if ((parser.isSet("out") || parser.isSet("sheet")) && !parser.isSet("list")) {
    err << "radio-generator: --out and --sheet need --list\n";
    return 2;
  }
  LoadFonts();

  QStringList logos;
  if (parser.isSet("list")) {
    QFile list(parser.value("list"));
    if (!list.open(QIODevice::ReadOnly)) {
      err << "radio-generator: cannot read " << list.fileName() << "\n";
      return 1;
    }
    logos = radio::ListLogoNames(list.readAll());
  }
  const QList<Picture> pack = radio::RadioPackPictures(logos);
  const QList<Picture> own = radio::RadioOwnPictures();
  QString error;
  if (parser.isSet("out") && !WritePictures(pack, parser.value("out"), "pack.qrc", true, &error)) {
    err << "radio-generator: " << error << "\n";
    return 1;
  }
  if (parser.isSet("own") && !WritePictures(own, parser.value("own"), "own.qrc", false, &error)) {
    err << "radio-generator: " << error << "\n";
    return 1;
  }
  if (parser.isSet("sheet")) {
    QImage shelf;
    for (const Picture& picture : ChatPictures())
      if (picture.name == "GPolkaNw") shelf = picture.image;
    if (!radio::RadioSheet(pack, own, shelf).save(parser.value("sheet"))) {
      err << "radio-generator: cannot write " << parser.value("sheet") << "\n";
      return 1;
    }
  }
  return 0;
}
