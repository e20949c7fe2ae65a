// The contact sheet shows a set's faces and backs over its background.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "table/artwork/contact_sheet.h"

namespace ruzaduvo::packs {
namespace {

// An artwork whose packs are all missing, recording its messages.
class ContactSheetTest : public ::testing::Test {
 protected:
  PackFolders Folders() {
    PackFolders folders;
    folders.programDir = empty_.path();
    folders.moreDirs.clear();
    return folders;
  }

  QTemporaryDir empty_;
  QStringList messages_;
  Artwork art_{Folders(), [this](const QString& m) { messages_ << m; }};
};

TEST_F(ContactSheetTest, OwnSetWithoutPacks) {
  ContactSheetOptions options;
  options.native = true;
  const QImage sheet = DrawContactSheet(art_, options);
  EXPECT_TRUE(messages_.isEmpty());
  // 13 columns of native cards with a 4-pixel gap
  EXPECT_EQ(sheet.width(), 13 * (71 + 4) + 4);
  // the two of hearts sits inside its outline at (5, 5)
  EXPECT_EQ(sheet.copy(5, 5, 69, 94), art_.CardFace(0, 0));
}

TEST_F(ContactSheetTest, MissingPackIsReportedOnce) {
  ContactSheetOptions options;
  options.cardSet = 12;
  EXPECT_FALSE(DrawContactSheet(art_, options).isNull());
  EXPECT_EQ(messages_, QStringList{"Can`t find the file MoxCards06A.dll"});
}

}  // namespace
}  // namespace ruzaduvo::packs
