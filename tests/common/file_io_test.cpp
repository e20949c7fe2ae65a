#include "common/file_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace ruzaduvo::common {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ruzaduvo_file_io_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }
  std::size_t EntryCount() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }
  fs::path folder_;
};

TEST_F(FileIoTest, WritesAndReplacesWholeFiles) {
  const fs::path file = folder_ / "a.txt";
  ASSERT_TRUE(WriteFileAtomic(file, std::string("one\r\n\0two", 10)));
  EXPECT_EQ(ReadFileBytes(file).value(), std::string("one\r\n\0two", 10));
  ASSERT_TRUE(WriteFileAtomic(file, "x"));
  EXPECT_EQ(ReadFileBytes(file).value(), "x");
  EXPECT_EQ(EntryCount(), 1u);  // no temporary left behind
  EXPECT_FALSE(ReadFileBytes(folder_ / "missing").has_value());
  EXPECT_FALSE(ReadFileBytes(folder_).has_value());
}

TEST_F(FileIoTest, AFailingWriteLeavesTheOldFileWhole) {
  const fs::path file = folder_ / "a.txt";
  ASSERT_TRUE(WriteFileAtomic(file, "old text"));
  {
    // A disk that takes half the data and then reports it is full.
    ScopedWriteFunction full_disk([](int fd, const char* data, std::size_t size) {
      (void)!::write(fd, data, size / 2);
      return false;
    });
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(file, "new and longer text", &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(ReadFileBytes(file).value(), "old text");
  EXPECT_EQ(EntryCount(), 1u);
  EXPECT_TRUE(WriteFileAtomic(file, "new"));  // the real write is back
}

TEST_F(FileIoTest, AMissingFolderIsAFailureNotACrash) {
  std::string error;
  EXPECT_FALSE(WriteFileAtomic(folder_ / "no" / "such" / "file", "x", &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos);
}

TEST_F(FileIoTest, ReadOnlyIsTheMissingWritePermission) {
  const fs::path file = folder_ / "a.txt";
  ASSERT_TRUE(WriteFileAtomic(file, "x"));
  EXPECT_FALSE(IsReadOnlyFile(file));
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_TRUE(IsReadOnlyFile(file));
  EXPECT_FALSE(IsReadOnlyFile(folder_ / "missing"));
}

TEST_F(FileIoTest, AReadOnlyFileIsNotReplaced) {
  const fs::path file = folder_ / "a.txt";
  ASSERT_TRUE(WriteFileAtomic(file, "old"));
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
  std::string error;
  EXPECT_FALSE(WriteFileAtomic(file, "new", &error));
  EXPECT_NE(error.find("read-only"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(file).value(), "old");
}

TEST_F(FileIoTest, AReadOnlyFolderRefusesTheRewrite) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path file = folder_ / "a.txt";
  ASSERT_TRUE(WriteFileAtomic(file, "old"));
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(WriteFileAtomic(file, "new"));
  EXPECT_EQ(ReadFileBytes(file).value(), "old");
}

}  // namespace
}  // namespace ruzaduvo::common
