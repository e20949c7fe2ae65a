// The contact sheet shows a set's faces and backs over its background.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "table/packs/contact_sheet.h"

namespace ruzaduvo::packs {
namespace {

TEST(ContactSheet, OwnSetWithoutPacks) {
  QTemporaryDir empty;
  PackFolders folders;
  folders.programDir = empty.path();
  folders.moreDirs.clear();
  QStringList messages;
  Artwork art(folders, [&](const QString& m) { messages << m; });
  ContactSheetOptions options;
  options.native = true;
  const QImage sheet = DrawContactSheet(art, options);
  EXPECT_TRUE(messages.isEmpty());
  // 13 columns of native cards with a 4-pixel gap
  EXPECT_EQ(sheet.width(), 13 * (71 + 4) + 4);
  // the two of hearts sits inside its outline at (5, 5)
  EXPECT_EQ(sheet.copy(5, 5, 69, 94), art.CardFace(0, 0));
}

TEST(ContactSheet, MissingPackIsReportedOnce) {
  QTemporaryDir empty;
  PackFolders folders;
  folders.programDir = empty.path();
  folders.moreDirs.clear();
  QStringList messages;
  Artwork art(folders, [&](const QString& m) { messages << m; });
  ContactSheetOptions options;
  options.cardSet = 12;
  const QImage sheet = DrawContactSheet(art, options);
  EXPECT_FALSE(sheet.isNull());
  EXPECT_EQ(messages, QStringList{"Can`t find the file MoxCards06A.dll"});
}

}  // namespace
}  // namespace ruzaduvo::packs
