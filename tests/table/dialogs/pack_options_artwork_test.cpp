#include <QDir>
#include <gtest/gtest.h>

#include "../../records/temp_folder.h"
#include "settings/animated_cursor.h"
#include "table/dialogs/pack_options_artwork.h"
#include "words/word_tables.h"

namespace ruzaduvo::table {
namespace {

packs::PackFolders BuiltPacks() {
  packs::PackFolders folders;
  folders.moreDirs = {QStringLiteral(RUZADUVO_TEST_PACK_DIR)};
  return folders;
}

packs::PackFolders NoPacks() {
  packs::PackFolders folders;
  folders.moreDirs.clear();
  return folders;
}

TEST(PackOptionsArtwork, EveryLanguageHasItsOptionsFlag) {
  PackOptionsArtwork artwork(NoPacks());
  for (int i = 0; i < words::kLanguageCount; ++i) {
    const QString name = QString::fromStdString(words::FlagPicture(words::Language::FromIndex(i)));
    EXPECT_EQ(artwork.OwnPicture(name).size(), QSize(100, 68)) << name.toStdString();
  }
}

TEST(PackOptionsArtwork, PreviewCardsAreNativeBitmapsOrNothingWithoutThePack) {
  PackOptionsArtwork built(BuiltPacks());
  for (int set : {0, 25, 33, 47}) {
    SCOPED_TRACE(set);
    EXPECT_EQ(built.CardFace(set, 9, 0).size(), QSize(69, 94));
    EXPECT_EQ(built.CardFace(set, 12, 3).size(), QSize(69, 94));
  }
  EXPECT_NE(built.CardFace(1, 12, 3), built.CardFace(2, 12, 3));
  PackOptionsArtwork bare(NoPacks());
  EXPECT_FALSE(bare.CardFace(0, 9, 0).isNull());  // the program's own set needs no pack
  EXPECT_TRUE(bare.CardFace(5, 9, 0).isNull());
  EXPECT_FALSE(bare.PackPresent(packs::kPackCardsA));
  EXPECT_TRUE(bare.CardFace(48, 0, 0).isNull());
}

TEST(PackOptionsArtwork, BackPreviewsComeFromTheirPackOrTheProgramsOwn) {
  PackOptionsArtwork built(BuiltPacks());
  EXPECT_EQ(built.CardBack(0, 1).size(), QSize(69, 94));
  EXPECT_EQ(built.CardBack(9, 10).size(), QSize(69, 94));
  EXPECT_TRUE(built.CardBack(9, 11).isNull());
  EXPECT_TRUE(built.CardBack(3, 8).isNull());
  PackOptionsArtwork bare(NoPacks());
  EXPECT_FALSE(bare.CardBack(0, 7).isNull());
  EXPECT_TRUE(bare.CardBack(3, 1).isNull());
}

TEST(PackOptionsArtwork, TheGraphicsPackGivesTheTitlesAndTheSpeedAnimation) {
  PackOptionsArtwork built(BuiltPacks());
  ASSERT_TRUE(built.PackPresent(packs::kPackGraphics));
  EXPECT_FALSE(built.GraphPicture("GFormOptDeu").isNull());
  EXPECT_EQ(built.GraphAnimation("GifG").size(), 10);
  PackOptionsArtwork bare(NoPacks());
  EXPECT_TRUE(bare.GraphPicture("GFormOptDeu").isNull());
  EXPECT_TRUE(bare.GraphAnimation("GifG").isEmpty());
}

TEST(PackOptionsArtwork, TheOwnCursorsLoadFromTheProgramsPictures) {
  records::TempFolder folder("own_cursors");
  settings::OwnCursors cursors;
  EXPECT_EQ(cursors.Load(OwnPictureBytes, folder.path()), QString());
  EXPECT_EQ(cursors.Arrow().FrameCount(), 1);
  EXPECT_EQ(cursors.Hand().FrameCount(), 8);
  EXPECT_EQ(cursors.Wait().FrameCount(), 8);
  EXPECT_EQ(cursors.Edit().FrameCount(), 6);
  EXPECT_EQ(cursors.Hand().Frame(0).hotSpot(), QPoint(12, 5));
  EXPECT_TRUE(QDir(QString::fromStdString(folder.path().string())).isEmpty());
}

}  // namespace
}  // namespace ruzaduvo::table
