// Draws the calendar pack's pictures at build time.
//   calendar-generator --out DIR      the pictures and DIR/pack.qrc
//   calendar-generator --sheet FILE   a contact sheet to look at
// Fails, naming the cause, when the colour emoji font is missing or cannot
// draw a glyph, rather than writing blank pictures.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include "assets/pictures/paint_kit.h"
#include "calendar_emoji.h"
#include "calendar_pictures.h"
#include "calendar_sheet.h"

using namespace ruzaduvo::assets;

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addOption({"out", "Write the calendar pack's pictures to DIR.", "DIR"});
  parser.addOption({"sheet", "Write a contact sheet PNG.", "FILE"});
  parser.addHelpOption();
  parser.process(app);
  if (!parser.isSet("out") && !parser.isSet("sheet")) parser.showHelp(2);
  QTextStream err(stderr);
  LoadFonts();
  QString error;
  if (!calendar::EmojiFontWorks(&error)) {
    err << "calendar-generator: " << error << "\n";
    return 1;
  }
  QStringList problems;
  const QList<Picture> pictures = calendar::CalendarPictures(&problems);
  if (!problems.isEmpty()) {
    for (const QString& problem : problems) err << "calendar-generator: " << problem << "\n";
    return 1;
  }
  if (parser.isSet("out") && !WritePictures(pictures, parser.value("out"), "pack.qrc", true, &error)) {
    err << "calendar-generator: " << error << "\n";
    return 1;
  }
  if (parser.isSet("sheet") && !calendar::CalendarSheet(pictures).save(parser.value("sheet"))) {
    err << "calendar-generator: cannot write " << parser.value("sheet") << "\n";
    return 1;
  }
  return 0;
}
