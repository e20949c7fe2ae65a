// Every picture the loader can ask for is in the program's own resources or
// in the built pack that must hold it, with the size the table expects.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <map>
#include <set>

#include "assets/cards/own_cards.h"
#include "packs/pack_files.h"
#include "packs/pack_names.h"

namespace ruzaduvo::packs {
namespace {

const QString kPackDir = QStringLiteral(RUZADUVO_TEST_PACK_DIR);

struct Wanted {
  QString name;
  QSize size;
  bool jpeg = false;
};

// What the loader asks for, by pack file ("" = own resources).
std::map<QString, std::vector<Wanted>> WantedNames() {
  std::map<QString, std::vector<Wanted>> wanted;
  const QSize native(kNativeCardWidth, kNativeCardHeight);
  for (int set = 0; set < kCardSetCount; ++set) {
    const QString pack = PackForCardSet(set);
    const CardSetInfo info = CardSet(set);
    const QSize large(info.wide ? kLargeWideWidth : kLargeNarrowWidth, kLargeCardHeight);
    for (bool big : {false, true}) {
      for (int rank = 0; rank < kRanks; ++rank)
        for (int suit = 0; suit < kSuits; ++suit) wanted[pack].push_back({FaceName(set, rank, suit, big), big ? large : native});
      for (int suit = 0; suit < kSuits; ++suit)
        wanted[pack].push_back({SymbolName(set, suit, big), big ? QSize(kLargeSymbol, kLargeSymbol) : QSize(kSmallSymbol, kSmallSymbol)});
    }
  }
  const std::map<QString, QSize> backForms = {{"", QSize(kNativeCardWidth, kNativeCardHeight)},
                                              {"B", QSize(kLargeWideWidth, kLargeCardHeight)},
                                              {"U", QSize(kLargeNarrowWidth, kLargeCardHeight)}};
  for (int backSet = 0; backSet < kBackSetCount; ++backSet)
    for (const auto& [suffix, size] : backForms) {
      // the program's own backs come in the native and wide forms; their
      // narrow form is in the back pack
      const QString pack = (backSet == 0 && suffix != "U") ? QString() : kPackCardsB;
      for (int i = 1; i <= BackCount(backSet); ++i) wanted[pack].push_back({BackName(backSet, i, suffix), size});
    }
  for (int picture = 1; picture <= kBackgroundPictures; ++picture)
    for (int colour = 0; colour < kBackgroundColours; ++colour)
      for (bool big : {false, true}) {
        const QString pack = IsOwnBackground(picture, colour) ? QString() : kPackBackgrounds;
        wanted[pack].push_back({BackgroundName(picture, colour, big), big ? QSize(1920, 922) : QSize(760, 500), true});
      }
  return wanted;
}

TEST(PackContents, EveryNameIsWhereTheLoaderLooks) {
  assets::InitOwnCards();  // the own set is read through the same reader
  const auto wanted = WantedNames();
  ASSERT_EQ(wanted.size(), 5u);  // own, three card packs, backgrounds
  PackFolders folders;
  folders.programDir = kPackDir;
  folders.moreDirs.clear();
  for (const auto& [pack, names] : wanted) {
    SCOPED_TRACE(pack.isEmpty() ? "own resources" : pack.toStdString());
    PackReader reader(folders, pack);
    ASSERT_TRUE(reader.IsOpen()) << "not built in " << kPackDir.toStdString();
    int missing = 0;
    for (const Wanted& w : names) {
      const QImage image = w.jpeg ? reader.Jpeg(w.name) : reader.Png(w.name);
      if (image.isNull()) {
        if (++missing <= 10) ADD_FAILURE() << "missing " << w.name.toStdString();
        continue;
      }
      EXPECT_EQ(image.size(), w.size) << w.name.toStdString();
    }
    EXPECT_EQ(missing, 0);
  }
}

TEST(PackContents, BackgroundsAreJpegAndFacesCarryAlpha) {
  PackFolders folders;
  folders.programDir = kPackDir;
  {
    PackReader reader(folders, kPackBackgrounds);
    ASSERT_TRUE(reader.IsOpen());
    QImageReader jpeg(":/pack/JPEG/Fon05OrB");
    EXPECT_EQ(jpeg.format(), "jpeg");
  }
  PackReader reader(folders, kPackCardsC);
  ASSERT_TRUE(reader.IsOpen());
  const QImage face = reader.Png("Pi5ABS1B");
  ASSERT_FALSE(face.isNull());
  EXPECT_TRUE(face.hasAlphaChannel());
  EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0) << "the rounded corner is transparent";
  EXPECT_EQ(qAlpha(face.pixel(face.width() / 2, face.height() / 2)), 255);
}

TEST(PackContents, DerivedSetsDifferFromTheirDeck) {
  // Sets drawn from the same deck must not come out as the same pictures.
  PackFolders folders;
  folders.programDir = kPackDir;
  PackReader reader(folders, kPackCardsA);
  ASSERT_TRUE(reader.IsOpen());
  std::set<QByteArray> seen;
  for (int set = 1; set <= 31; ++set) {
    QByteArray kings;
    for (int suit = 0; suit < kSuits; ++suit) {
      const QImage king = reader.Png(FaceName(set, 11, suit, true));
      ASSERT_FALSE(king.isNull()) << set;
      kings.append(reinterpret_cast<const char*>(king.constBits()), king.sizeInBytes());
    }
    EXPECT_TRUE(seen.insert(kings).second) << "set " << set << " repeats another set's kings";
  }
}

}  // namespace
}  // namespace ruzaduvo::packs
