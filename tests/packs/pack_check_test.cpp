// The check a pack passes before Qt maps it: the built packs pass, a small
// hand-made pack passes and reads in Qt, and each kind of damage that would
// send Qt outside the file (or round a loop) is turned away.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>

#include "common/resource_file_check.h"
#include "packs/pack_files.h"
#include "packs/pack_names.h"

namespace ruzaduvo::packs {
namespace {

const QString kPackDir = QStringLiteral(RUZADUVO_TEST_PACK_DIR);

void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// The hash a resource file keeps beside each name; Qt finds names by it.
std::uint32_t NameHash(const std::string& name) {
  std::uint32_t h = 0;
  for (const char c : name) {
    h = (h << 4) + static_cast<unsigned char>(c);
    h ^= (h & 0xF0000000u) >> 23;
    h &= 0x0FFFFFFFu;
  }
  return h;
}

// A version-2 resource (children in the order of their name hashes): root -> { "JPEG"/ -> { "c.jpg" }, "a.png" }.
// Nodes are 22 bytes: name, flags, then children (count, first) or
// (territory, language, data); then the time of change.
struct SmallPack {
  static constexpr std::size_t kData = 20, kNames = 20 + 18, kTree = 20 + 18 + 46;
  std::string bytes;

  static std::size_t Node(int index) { return kTree + 22 * index; }

  SmallPack() {
    bytes = "qres";
    bytes.resize(kTree + 4 * 22);
    Put32(bytes, 4, 2);
    Put32(bytes, 8, kTree);
    Put32(bytes, 12, kData);
    Put32(bytes, 16, kNames);
    // data: "hello" at 0, "jpeg!" at 9
    Put32(bytes, kData, 5);
    bytes.replace(kData + 4, 5, "hello");
    Put32(bytes, kData + 9, 5);
    bytes.replace(kData + 13, 5, "jpeg!");
    // names: "JPEG" at 0, "a.png" at 14, "c.jpg" at 30 (length, hash, UTF-16)
    std::size_t at = kNames;
    for (const std::string name : {"JPEG", "a.png", "c.jpg"}) {
      bytes[at] = 0, bytes[at + 1] = static_cast<char>(name.size());
      Put32(bytes, at + 2, NameHash(name));
      for (std::size_t i = 0; i < name.size(); ++i) bytes[at + 6 + 2 * i] = 0, bytes[at + 7 + 2 * i] = name[i];
      at += 6 + 2 * name.size();
    }
    Folder(0, 0, 2, 1);
    Folder(1, 0, 1, 3);
    File(2, 14, 0);
    File(3, 30, 9);
  }
  void Folder(int index, std::uint32_t name, std::uint32_t count, std::uint32_t first) {
    Put32(bytes, Node(index), name);
    bytes[Node(index) + 5] = 2;
    Put32(bytes, Node(index) + 6, count);
    Put32(bytes, Node(index) + 10, first);
  }
  void File(int index, std::uint32_t name, std::uint32_t data) {
    Put32(bytes, Node(index), name);
    bytes[Node(index) + 9] = 1;  // language C: found in every locale
    Put32(bytes, Node(index) + 10, data);
  }
};

QStringList ReadAll(const std::string& bytes) {
  const auto* data = reinterpret_cast<const uchar*>(bytes.data());
  if (!QResource::registerResource(data, "/check")) return {"not registered"};
  QStringList read;
  QDirIterator entries(":/check", QDir::Files, QDirIterator::Subdirectories);
  while (entries.hasNext()) {
    QFile file(entries.next());
    if (file.open(QIODevice::ReadOnly)) read << file.fileName() + "=" + QString::fromLatin1(file.readAll());
  }
  QResource::unregisterResource(data, "/check");
  read.sort();
  return read;
}

TEST(PackCheck, BuiltPacksAndASmallHandMadeOnePass) {
  const QString voices = QStringLiteral("MoxCVoice3.dll");
  for (const QString& pack : {kPackCardsA, kPackCardsB, kPackCardsC, kPackBackgrounds, kPackGraphics, voices}) {
    QFile file(kPackDir + "/" + pack);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pack.toStdString();
    const QByteArray bytes = file.readAll();
    const auto check = common::CheckResourceFile(std::string_view(bytes.constData(), bytes.size()));
    EXPECT_TRUE(check.ok) << pack.toStdString() << ": " << check.problem;
    EXPECT_GT(check.entries, 10) << pack.toStdString();
  }
  const SmallPack pack;
  const auto check = common::CheckResourceFile(pack.bytes);
  EXPECT_TRUE(check.ok) << check.problem;
  EXPECT_EQ(check.entries, 3);
  EXPECT_EQ(ReadAll(pack.bytes), (QStringList{":/check/JPEG/c.jpg=jpeg!", ":/check/a.png=hello"}));
}

TEST(PackCheck, DamageThatWouldLeadQtAstrayIsTurnedAway) {
  struct Case {
    const char* what;
    std::size_t at;
    std::uint32_t value;
  } cases[] = {
      {"tree offset past the end", 8, 100000},
      {"tree offset negative for a signed reader", 8, 0x80000000u},
      {"unknown version", 4, 4},
      {"root child count past the tree", SmallPack::Node(0) + 6, 5},
      {"root child count huge", SmallPack::Node(0) + 6, 0x7FFFFFFFu},
      {"folder pointing back at the root", SmallPack::Node(1) + 10, 0},
      {"folder pointing at its own sibling", SmallPack::Node(1) + 10, 2},
      {"name outside the file", SmallPack::Node(2), 5000},
      {"data outside the file", SmallPack::Node(2) + 10, 5000},
      {"data length past the end", SmallPack::kData, 5000},
      {"unknown flags", SmallPack::Node(2) + 4, 0x00100000u},
      {"a file flagged compressed without room for its size", SmallPack::Node(2) + 4, 0x00010000u},
  };
  for (const auto& c : cases) {
    SmallPack pack;
    Put32(pack.bytes, c.at, c.value);
    EXPECT_FALSE(common::CheckResourceFile(pack.bytes).ok) << c.what;
  }
  // Names that a folder walk would take for a path.
  for (const char* name : {".", "..", "a/b"}) {
    SmallPack pack;
    pack.bytes[SmallPack::kNames + 1] = static_cast<char>(std::strlen(name));
    for (std::size_t i = 0; i < std::strlen(name); ++i) pack.bytes[SmallPack::kNames + 7 + 2 * i] = name[i];
    EXPECT_FALSE(common::CheckResourceFile(pack.bytes).ok) << name;
  }
  // A compressed entry that claims to unpack to a gigabyte.
  SmallPack big;
  big.bytes[SmallPack::Node(2) + 5] = 1;
  Put32(big.bytes, SmallPack::kData + 4, 1u << 30);
  EXPECT_FALSE(common::CheckResourceFile(big.bytes).ok);
  // Cut anywhere, the pack no longer passes.
  const SmallPack whole;
  for (std::size_t size = 0; size < whole.bytes.size(); ++size)
    EXPECT_FALSE(common::CheckResourceFile(whole.bytes.substr(0, size)).ok) << size;
}

TEST(PackCheck, ADamagedPackFileIsPassedOverAndOfferedForDownload) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  PackFolders folders;
  folders.programDir = root.path();
  folders.moreDirs.clear();
  QFile built(kPackDir + "/" + kPackGraphics);
  ASSERT_TRUE(built.open(QIODevice::ReadOnly));
  QByteArray bytes = built.readAll();
  bytes[8] = '\x7F';  // the tree offset now points far past the end
  QFile damaged(root.filePath(kPackGraphics));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(bytes);
  damaged.close();
  EXPECT_FALSE(PackPresent(folders, kPackGraphics));
  QByteArray animation;
  EXPECT_FALSE(LoadPackGif(folders, "GSirenaB", kPackGraphics, animation));

  // Mended (a new download), it is found again.
  QFile::remove(root.filePath(kPackGraphics));
  ASSERT_TRUE(built.copy(root.filePath(kPackGraphics)));
  EXPECT_TRUE(PackPresent(folders, kPackGraphics));
}

}  // namespace
}  // namespace ruzaduvo::packs
