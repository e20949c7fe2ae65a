// ruzaduvo-cardgen: draws the card faces, backs and table backgrounds and
// writes them with a resource collection file for rcc.
//
//   ruzaduvo-cardgen --out DIR --own          the program's own artwork (own.qrc, prefix /own)
//   ruzaduvo-cardgen --out DIR --pack FILE    one pack (pack.qrc, prefix /)
//   ruzaduvo-cardgen --describe               the look of every card set
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>
#include <functional>
#include <iostream>
#include <map>

#include "assets/cards/art.h"
#include "packs/pack_names.h"

namespace {

using namespace ruzaduvo;
using Painter = std::function<QImage()>;

struct Entry {
  Painter paint;
  bool jpeg = false;
};

// Every picture the generator knows how to draw, by resource name. Names
// shared by several sets are drawn once.
std::map<QString, Entry> Catalogue(const QString& pack) {
  std::map<QString, Entry> out;
  auto add = [&](const QString& name, Painter paint, bool jpeg = false) {
    if (!out.count(name)) out[name] = Entry{std::move(paint), jpeg};
  };
  for (int set = 0; set < packs::kCardSetCount; ++set) {
    if (packs::PackForCardSet(set) != pack) continue;
    for (bool large : {false, true}) {
      for (int rank = 0; rank < packs::kRanks; ++rank)
        for (int suit = 0; suit < packs::kSuits; ++suit)
          add(packs::FaceName(set, rank, suit, large), [=] { return cardart::RenderFace(set, rank, suit, large); });
      for (int suit = 0; suit < packs::kSuits; ++suit)
        add(packs::SymbolName(set, suit, large), [=] { return cardart::RenderSuitSymbol(set, suit, large); });
    }
  }
  if (pack.isEmpty() || pack == packs::kPackCardsB) {
    for (int backSet = 0; backSet < packs::kBackSetCount; ++backSet) {
      for (int i = 1; i <= packs::BackCount(backSet); ++i) {
        add(packs::BackName(backSet, i, ""), [=] { return cardart::RenderBack(backSet, i, 0); });
        add(packs::BackName(backSet, i, "B"), [=] { return cardart::RenderBack(backSet, i, 1); });
        add(packs::BackName(backSet, i, "U"), [=] { return cardart::RenderBack(backSet, i, 2); });
      }
    }
  }
  if (pack.isEmpty() || pack == packs::kPackBackgrounds) {
    for (int picture = 1; picture <= packs::kBackgroundPictures; ++picture)
      for (int colour = 0; colour < packs::kBackgroundColours; ++colour) {
        if (pack.isEmpty() != packs::IsOwnBackground(picture, colour)) continue;
        for (bool large : {false, true})
          add(packs::BackgroundName(picture, colour, large),
              [=] { return cardart::RenderBackground(picture, colour, large); }, true);
      }
  }
  return out;
}

bool Write(const QImage& image, const QString& path, bool jpeg) {
  QImageWriter writer(path, jpeg ? "jpg" : "png");
  writer.setQuality(jpeg ? 88 : 20);  // PNG: quality maps to a high zlib level
  if (jpeg) writer.setOptimizedWrite(true);
  return writer.write(image);
}

int Build(const QString& outDir, const QString& pack) {
  const bool own = pack.isEmpty();
  const QStringList names = own ? packs::OwnResourceNames() : packs::PackResourceNames(pack);
  if (names.isEmpty()) {
    std::cerr << "ruzaduvo-cardgen: no pictures belong to " << pack.toStdString() << "\n";
    return 2;
  }
  const auto catalogue = Catalogue(pack);
  QDir().mkpath(outDir);
  QString qrc;
  QTextStream xml(&qrc);
  xml << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"" << (own ? "/own" : "/") << "\">\n";
  // Backgrounds are drawn colour by colour so that their brightness field is reused.
  for (const QString& name : names) {
    const auto it = catalogue.find(name);
    if (it == catalogue.end()) {
      std::cerr << "ruzaduvo-cardgen: nothing draws " << name.toStdString() << "\n";
      return 1;
    }
    const bool jpeg = it->second.jpeg;
    const QString file = name + (jpeg ? ".jpg" : ".png");
    if (!Write(it->second.paint(), outDir + "/" + file, jpeg)) {
      std::cerr << "ruzaduvo-cardgen: cannot write " << file.toStdString() << "\n";
      return 1;
    }
    const QString alias = (jpeg && !own) ? "JPEG/" + name : name;
    xml << "  <file alias=\"" << alias << "\">" << file << "</file>\n";
  }
  xml << "</qresource>\n</RCC>\n";
  xml.flush();
  QFile out(outDir + (own ? "/own.qrc" : "/pack.qrc"));
  if (!out.open(QIODevice::WriteOnly) || out.write(qrc.toUtf8()) < 0) {
    std::cerr << "ruzaduvo-cardgen: cannot write the resource list\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({"out", "Work folder for the pictures and the resource list.", "DIR"});
  parser.addOption({"own", "Draw the program's own artwork."});
  parser.addOption({"pack", "Draw the pictures of one pack file.", "FILE"});
  parser.addOption({"decks", "Folder of the SVG card decks.", "DIR"});
  parser.addOption({"describe", "Print the look of every card set."});
  parser.process(app);
  if (parser.isSet("decks")) ruzaduvo::cardart::SetDeckFolder(parser.value("decks"));
  try {
    if (parser.isSet("describe")) {
      for (int set = 0; set < ruzaduvo::packs::kCardSetCount; ++set)
        std::cout << set << " " << ruzaduvo::packs::CardSet(set).prefix.toStdString() << ": "
                  << ruzaduvo::cardart::DescribeLook(set).toStdString() << "\n";
      return 0;
    }
    if (!parser.isSet("out") || parser.isSet("own") == parser.isSet("pack")) {
      std::cerr << "ruzaduvo-cardgen: give --out DIR and one of --own, --pack FILE\n";
      return 2;
    }
    return Build(parser.value("out"), parser.isSet("own") ? QString() : parser.value("pack"));
  } catch (const std::exception& error) {
    std::cerr << "ruzaduvo-cardgen: " << error.what() << "\n";
    return 1;
  }
}
