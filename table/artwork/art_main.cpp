// ruzaduvo-art: looks at the card artwork.
//   ruzaduvo-art contact-sheet --set N --out FILE.png [--back-set M]
//                [--background PICTURE COLOUR] [--native] [--packs DIR]
#include <QGuiApplication>
#include <QStringList>
#include <iostream>

#include "table/artwork/contact_sheet.h"

namespace {

int Usage() {
  std::cerr << "usage: ruzaduvo-art contact-sheet --set N --out FILE.png [--back-set M]"
               " [--background PICTURE COLOUR] [--native] [--packs DIR]\n";
  return 2;
}

bool ToInt(const QString& text, int low, int high, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
  // A command-line tool: it never opens a window.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.isEmpty() || args[0] != "contact-sheet") return Usage();
  ruzaduvo::packs::ContactSheetOptions options;
  ruzaduvo::packs::PackFolders folders;
  QString out;
  bool haveSet = false;
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    auto next = [&]() -> QString { return i + 1 < args.size() ? args[++i] : QString(); };
    if (a == "--set") {
      if (!ToInt(next(), 0, ruzaduvo::packs::kCardSetCount - 1, options.cardSet)) return Usage();
      haveSet = true;
    } else if (a == "--back-set") {
      if (!ToInt(next(), 0, ruzaduvo::packs::kBackSetCount - 1, options.backSet)) return Usage();
    } else if (a == "--background") {
      if (!ToInt(next(), 1, ruzaduvo::packs::kBackgroundPictures, options.backgroundPicture)) return Usage();
      if (!ToInt(next(), 0, ruzaduvo::packs::kBackgroundColours - 1, options.backgroundColour)) return Usage();
    } else if (a == "--native") {
      options.native = true;
    } else if (a == "--packs") {
      folders.programDir = next();
      if (folders.programDir.isEmpty()) return Usage();
    } else if (a == "--out") {
      out = next();
    } else {
      return Usage();
    }
  }
  if (!haveSet || out.isEmpty()) return Usage();
  int missing = 0;
  ruzaduvo::packs::Artwork artwork(folders, [&](const QString& message) {
    std::cerr << "ruzaduvo-art: " << message.toStdString() << "\n";
    ++missing;
  });
  const QImage sheet = ruzaduvo::packs::DrawContactSheet(artwork, options);
  if (!sheet.save(out)) {
    std::cerr << "ruzaduvo-art: cannot write " << out.toStdString() << "\n";
    return 1;
  }
  return missing ? 1 : 0;
}
