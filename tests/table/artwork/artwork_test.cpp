// Loading card sets, backs and backgrounds, with the fallbacks of a missing
// pack and the one missing-file message each time.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <set>

#include "table/artwork/artwork.h"

namespace ruzaduvo::packs {
namespace {

const QString kPackDir = QStringLiteral(RUZADUVO_TEST_PACK_DIR);

// A program folder and the folder above it, empty unless a test links
// built packs (or writes damaged ones) into them.
class ArtworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(root_->isValid());
    QDir(root_->path()).mkpath("Ruzaduvo");
    folders_.parentDir = root_->path();
    folders_.programDir = root_->path() + "/Ruzaduvo";
    folders_.moreDirs.clear();
  }

  void LinkPack(const QString& pack, bool intoParent = false) {
    const QString target = (intoParent ? folders_.parentDir : folders_.programDir) + "/" + pack;
    ASSERT_TRUE(QFile::link(kPackDir + "/" + pack, target)) << pack.toStdString();
  }

  Artwork MakeArtwork() {
    return Artwork(folders_, [this](const QString& message) { messages_ << message; });
  }

  std::unique_ptr<QTemporaryDir> root_;
  PackFolders folders_;
  QStringList messages_;
};

// The fixed window sizes 1, 3, 4 and 5.
const QSize kClientSizes[] = {{}, {760, 500}, {}, {990, 650}, {1290, 850}, {1520, 1000}};

void SetSize(Artwork& art, int mode) {
  static const double scales[] = {0, 1.0, 1.0, 1.3, 1.7, 2.0};
  art.SetTableSize(mode, scales[mode], kClientSizes[mode]);
}

TEST_F(ArtworkTest, OwnSetNeedsNoPackAtAnySize) {
  for (int mode : {1, 3, 5}) {
    SCOPED_TRACE(mode);
    Artwork art = MakeArtwork();
    SetSize(art, mode);
    EXPECT_TRUE(art.LoadCardSet());
    EXPECT_TRUE(art.LoadBackground(1));
    EXPECT_TRUE(messages_.isEmpty());
    const QImage queen = art.CardFace(engine::CardCode{engine::kRankQueen, engine::kSuitDiamonds});
    const QSize face = mode == 1 ? QSize(69, 94) : QSize(146, 198);
    EXPECT_EQ(queen.size(), face);
    EXPECT_EQ(art.BackCountLoaded(), 7);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(art.Back(i).size(), face) << i;
    EXPECT_EQ(art.SuitSymbol(0, false).size(), QSize(20, 20));
    EXPECT_EQ(art.SuitSymbol(3, true).size(), QSize(40, 40));
    EXPECT_EQ(art.TableBackground().size(), kClientSizes[mode]);
    EXPECT_TRUE(art.WideCardSet());
  }
}

TEST_F(ArtworkTest, FacesAreIndexedByCardCode) {
  Artwork art = MakeArtwork();
  ASSERT_TRUE(art.LoadCardSet());
  QImage own;
  ASSERT_TRUE(LoadPackPng(folders_, "Bu3Q", "", own));
  EXPECT_EQ(art.CardFace(engine::CardCode{engine::kRankQueen, engine::kSuitDiamonds}), own.convertToFormat(QImage::Format_RGB32));
  ASSERT_TRUE(LoadPackPng(folders_, "Pi5A", "", own));
  EXPECT_EQ(art.CardFace(engine::CardCode{engine::kRankAce, engine::kSuitSpades}), own.convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(art.CardFace(engine::kEmptyCard).isNull());
  EXPECT_TRUE(art.CardFace(engine::CardCode{'X', engine::kSuitHearts}).isNull());
  // all 52 faces are different pictures
  std::set<qint64> keys;
  for (int n = 1; n <= engine::kDeckSize; ++n) keys.insert(art.CardFace(engine::CardFromNumber(n)).cacheKey());
  EXPECT_EQ(keys.size(), 52u);
}

struct MissingCase {
  const char* what;
  int cardSet, backSet, mode;
  const char* linked;  // packs present, comma-separated
  const char* message;
  int cardSetAfter, backSetAfter;
  bool wideAfter;
};

TEST_F(ArtworkTest, MissingPackFallsBackWithOneMessage) {
  const MissingCase cases[] = {
      {"card set of pack A", 5, 0, 1, "", "MoxCards06A.dll", 0, 0, true},
      {"card set of pack B", 33, 0, 3, "", "MoxCards06B.dll", 0, 0, true},
      {"card set of pack C", 44, 0, 5, "MoxCards06B.dll", "MoxCards06C.dll", 0, 0, true},
      {"back set 3", 0, 3, 1, "", "MoxCards06B.dll", 0, 0, true},
      {"back set 9, large cards", 2, 9, 5, "MoxCards06A.dll", "MoxCards06B.dll", 2, 0, true},
      {"narrow set 30 scaled: its backs", 30, 0, 3, "MoxCards06A.dll", "MoxCards06B.dll", 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();  // fresh, empty folders
    for (const QString& pack : QString(c.linked).split(',', Qt::SkipEmptyParts)) LinkPack(pack);
    messages_.clear();
    Artwork art = MakeArtwork();
    SetSize(art, c.mode);
    art.Settings().cardSet = c.cardSet;
    art.Settings().backSet = c.backSet;
    EXPECT_FALSE(art.LoadCardSet());
    EXPECT_EQ(messages_, QStringList{QString("Can`t find the file ") + c.message});
    EXPECT_EQ(art.Settings().cardSet, c.cardSetAfter);
    EXPECT_EQ(art.Settings().backSet, c.backSetAfter);
    EXPECT_EQ(art.WideCardSet(), c.wideAfter);
    const int width = c.mode == 1 ? 71 : c.mode == 3 ? 92 : 146;
    EXPECT_EQ(art.CardWidth(), width);
    // the fallback artwork is really loaded
    EXPECT_FALSE(art.CardFace(5, 2).isNull());
    EXPECT_FALSE(art.CardBack().isNull());
    EXPECT_EQ(art.BackCountLoaded(), 7);
  }
}

TEST_F(ArtworkTest, NarrowSetLoadsNarrowBacksFromThePack) {
  // The back pack in the folder above, the card pack in the program's folder.
  LinkPack(kPackCardsA);
  LinkPack(kPackCardsB, true);
  Artwork art = MakeArtwork();
  SetSize(art, 3);
  art.Settings().cardSet = 30;
  EXPECT_TRUE(art.LoadCardSet());
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join("; ").toStdString();
  EXPECT_FALSE(art.WideCardSet());
  EXPECT_EQ(art.CardWidth(), 79);
  EXPECT_EQ(art.CardHeight(), 125);
  EXPECT_EQ(art.CardPictureMode(), 0);
  EXPECT_EQ(art.CardFace(0, 0).size(), QSize(126, 198));
  QImage narrowBack;
  ASSERT_TRUE(LoadPackPng(folders_, "Ob01MoU", kPackCardsB, narrowBack));
  EXPECT_EQ(art.Back(1).size(), QSize(126, 198));
  EXPECT_EQ(art.Back(1), narrowBack.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(ArtworkTest, PackSetsAtNativeSizeBecomeBitmaps) {
  LinkPack(kPackCardsA);
  LinkPack(kPackCardsB);
  Artwork art = MakeArtwork();
  art.Settings().cardSet = 25;
  art.Settings().backSet = 8;
  EXPECT_TRUE(art.LoadCardSet());
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(art.CardFace(0, 0).size(), QSize(69, 94));
  EXPECT_FALSE(art.CardFace(0, 0).hasAlphaChannel());
  EXPECT_EQ(art.BackCountLoaded(), 10);
  EXPECT_EQ(art.Back(10).size(), QSize(69, 94));
  // the small suit symbols are bitmaps on silver
  EXPECT_EQ(art.SuitSymbol(0, false).pixel(0, 0), qRgb(0xC0, 0xC0, 0xC0));
  // pips of set 25 are set 22's, the courts its own
  QImage rhi, boy;
  ASSERT_TRUE(LoadPackPng(folders_, "Ch02Rhi", kPackCardsA, rhi));
  ASSERT_TRUE(LoadPackPng(folders_, "Ch2JBoy", kPackCardsA, boy));
  EXPECT_EQ(art.CardFace(0, 0), ToNativeBitmap(rhi));
  EXPECT_EQ(art.CardFace(9, 0), ToNativeBitmap(boy));
}

TEST_F(ArtworkTest, BackgroundFallbacks) {
  Artwork art = MakeArtwork();
  SetSize(art, 3);
  QImage own;
  ASSERT_TRUE(LoadPackJpeg(folders_, "FonGB", "", own));
  const QImage ownStretched = own.scaled(990, 650, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

  art.Settings().backgroundPicture = 4;
  art.Settings().backgroundColour = 2;
  EXPECT_FALSE(art.LoadBackground(1));
  EXPECT_EQ(messages_, QStringList{"Can`t find the file MoxBackG03.dll"});
  EXPECT_EQ(art.Settings().backgroundPicture, 2);
  EXPECT_EQ(art.Settings().backgroundColour, 0);
  EXPECT_EQ(art.TableBackground(), ownStretched);

  // design 2 without the graphics pack: one message, designs back to 1
  messages_.clear();
  art.Settings().menuDesign = art.Settings().tableDesign = 2;
  art.Settings().dialogDesign4 = true;
  EXPECT_FALSE(art.LoadBackground(2));
  EXPECT_EQ(messages_, QStringList{"Can`t find the file MoxCGraph1.dll"});
  EXPECT_EQ(art.Settings().menuDesign, 1);
  EXPECT_EQ(art.Settings().tableDesign, 1);
  EXPECT_FALSE(art.Settings().dialogDesign4);
  EXPECT_EQ(art.TableBackground(), ownStretched);

  // picture 0 keeps what is there
  messages_.clear();
  art.Settings().backgroundPicture = 0;
  EXPECT_TRUE(art.LoadBackground(1));
  EXPECT_EQ(art.TableBackground(), ownStretched);
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(ArtworkTest, BackgroundFromPack) {
  LinkPack(kPackBackgrounds, true);
  Artwork art = MakeArtwork();
  art.Settings().backgroundPicture = 7;
  art.Settings().backgroundColour = 5;
  EXPECT_TRUE(art.LoadBackground(1));
  EXPECT_TRUE(messages_.isEmpty());
  QImage expected;
  ASSERT_TRUE(LoadPackJpeg(folders_, "Fon07B2", kPackBackgrounds, expected));
  EXPECT_EQ(art.TableBackground(), expected);
  EXPECT_EQ(expected.size(), QSize(760, 500));
}

TEST_F(ArtworkTest, DamagedPackCountsAsMissing) {
  QFile damaged(folders_.programDir + "/" + kPackCardsA);
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(QByteArray(5000, '\x5A'));
  damaged.close();
  EXPECT_FALSE(PackPresent(folders_, kPackCardsA));  // so its download is offered again
  QImage picture;
  EXPECT_FALSE(LoadPackPng(folders_, "Ch02Med", kPackCardsA, picture));
  Artwork art = MakeArtwork();
  art.Settings().cardSet = 1;
  EXPECT_FALSE(art.LoadCardSet());
  EXPECT_EQ(messages_, QStringList{"Can`t find the file MoxCards06A.dll"});
  EXPECT_EQ(art.Settings().cardSet, 0);
}

TEST_F(ArtworkTest, SearchOrderAndPresence) {
  EXPECT_FALSE(PackPresent(folders_, kPackCardsC));
  LinkPack(kPackCardsC, true);
  EXPECT_TRUE(PackPresent(folders_, kPackCardsC));
  EXPECT_EQ(FindPack(folders_, kPackCardsC), QDir(folders_.parentDir).absoluteFilePath(kPackCardsC));
  LinkPack(kPackCardsC);
  EXPECT_EQ(FindPack(folders_, kPackCardsC), QDir(folders_.programDir).absoluteFilePath(kPackCardsC));
  // further folders come last
  PackFolders more;
  more.moreDirs = {kPackDir};
  EXPECT_TRUE(PackPresent(more, kPackCardsA));
  EXPECT_FALSE(PackPresent(more, "../" + kPackCardsA));
  // a name the pack lacks is the pack's fault: the load succeeds, the picture is null
  QImage picture(3, 3, QImage::Format_RGB32);
  EXPECT_TRUE(LoadPackPng(folders_, "NoSuchName", kPackCardsC, picture));
  EXPECT_TRUE(picture.isNull());
}

TEST_F(ArtworkTest, BackForDeal) {
  Artwork art = MakeArtwork();
  ASSERT_TRUE(art.LoadCardSet());
  std::mt19937 random(1);
  art.ChooseBackForDeal(7, random);
  EXPECT_EQ(art.BackIndex(), 7);
  EXPECT_EQ(art.CardBack(), art.Back(7));
  art.ChooseBackForDeal(1, random);
  EXPECT_EQ(art.BackIndex(), 1);
  art.Settings().backChangeMode = kBackAlwaysOne;
  art.ChooseBackForDeal(3, random);
  EXPECT_EQ(art.BackIndex(), 7);

  LinkPack(kPackCardsB);
  art.Settings().backSet = 9;
  ASSERT_TRUE(art.LoadBackSet());
  std::set<int> seen;
  for (int deal = 0; deal < 200; ++deal) {
    art.ChooseBackForDeal(7, random);
    ASSERT_GE(art.BackIndex(), 1);
    ASSERT_LE(art.BackIndex(), 10);
    seen.insert(art.BackIndex());
  }
  EXPECT_EQ(seen.size(), 10u);
}

TEST(CardGeometry, FollowsScaleAndWidth) {
  struct Case {
    double scale;
    bool wide;
    int width, height, mode;
  } cases[] = {{1.0, true, 71, 96, 1}, {1.2, false, 71, 96, 1}, {1.3, true, 92, 125, 0},
               {1.3, false, 79, 125, 0}, {1.7, true, 121, 163, 0}, {2.0, false, 126, 198, 2},
               {2.4, true, 146, 198, 2}};
  for (const auto& c : cases) {
    const CardGeometry g = CardGeometryFor(c.scale, c.wide);
    EXPECT_EQ(g.width, c.width) << c.scale;
    EXPECT_EQ(g.height, c.height) << c.scale;
    EXPECT_EQ(g.pictureMode, c.mode) << c.scale;
  }
}

}  // namespace
}  // namespace ruzaduvo::packs
