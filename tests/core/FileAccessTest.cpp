#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "IoTestSupport.h"
#include "io/FileAccess.h"

namespace fs = std::filesystem;

namespace {

class FileAccess : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tessellon-io-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  size_t EntriesInDir() const {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_;
};

TEST_F(FileAccess, SaveThenReadGivesTheBytesBack) {
  const Bytes bytes = {0, 1, 2, 255, '\n', 13};
  ASSERT_EQ(SaveFileAtomically(Path("a.tsn"), bytes), std::nullopt);
  auto read = ReadWholeFile(Path("a.tsn"));
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value(), bytes);
  // Overwriting replaces the content and leaves no temporary behind.
  ASSERT_EQ(SaveFileAtomically(Path("a.tsn"), Bytes{7}), std::nullopt);
  EXPECT_EQ(ReadWholeFile(Path("a.tsn")).value(), Bytes{7});
  EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(FileAccess, EmptyAndLargeFilesRead) {
  ASSERT_EQ(SaveFileAtomically(Path("empty"), {}), std::nullopt);
  EXPECT_TRUE(ReadWholeFile(Path("empty")).value().empty());
  Bytes big(300000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_EQ(SaveFileAtomically(Path("big"), big), std::nullopt);
  EXPECT_EQ(ReadWholeFile(Path("big")).value(), big);
}

TEST_F(FileAccess, MissingFileOrFolderGivesAClearMessage) {
  auto read = ReadWholeFile(Path("none.tsn"));
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().Kind, ReadFailure::Unreadable);
  EXPECT_NE(read.error().Message.find("Не удалось прочитать файл " + Path("none.tsn")),
            std::string::npos);
  EXPECT_FALSE(ReadWholeFile(dir_.string()).ok());
}

TEST_F(FileAccess, FailedSaveKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
  ASSERT_EQ(SaveFileAtomically(Path("keep.tsn"), Bytes{1, 2, 3}), std::nullopt);
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  auto error = SaveFileAtomically(Path("keep.tsn"), Bytes{9});
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->rfind("Не удалось сохранить файл ", 0), 0u);
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(ReadWholeFile(Path("keep.tsn")).value(), (Bytes{1, 2, 3}));
  EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(FileAccess, FailedRenameRemovesTheTemporary) {
  // A folder of that name cannot be replaced by a file.
  fs::create_directories(Path("target.tsn/inside"));
  auto error = SaveFileAtomically(Path("target.tsn"), Bytes{9});
  ASSERT_TRUE(error.has_value());
  EXPECT_TRUE(fs::is_directory(Path("target.tsn/inside")));
  EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(FileAccess, SaveIntoMissingFolderFails) {
  auto error = SaveFileAtomically(Path("no/such/x.tsn"), Bytes{1});
  ASSERT_TRUE(error.has_value());
  EXPECT_FALSE(fs::exists(Path("no")));
}

TEST_F(FileAccess, SavedFileKeepsThePermissionsOfTheOneItReplaces) {
  ASSERT_EQ(SaveFileAtomically(Path("p.tsn"), Bytes{1}), std::nullopt);
  ::chmod(Path("p.tsn").c_str(), 0640);
  ASSERT_EQ(SaveFileAtomically(Path("p.tsn"), Bytes{2}), std::nullopt);
  struct stat st;
  ASSERT_EQ(::stat(Path("p.tsn").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
