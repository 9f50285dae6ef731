// Reading and saving on the real file system. The failures are made real
// for root too: root ignores permission bits, so where a test needs the
// system to refuse root it sets the immutable flag (as chattr +i does) and
// checks that the refusal really happens, or skips saying why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "IoTestSupport.h"
#include "io/FileAccess.h"
#include "io/PuzzleFormats.h"
#include "io/TsnFormat.h"

namespace fs = std::filesystem;

namespace {

Bytes ReadAll(const std::string& path) {
  auto read = ReadFileUpTo(path, [](const Bytes&) { return size_t(1) << 30; });
  EXPECT_TRUE(read.ok()) << read.error().Message;
  return read ? read.value() : Bytes{};
}

struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}

// Sets or clears the immutable flag; false where the file system or the
// process's rights do not allow it.
bool SetImmutable(const std::string& path, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

class FileAccess : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tessellon-io-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    for (const std::string& path : immutable_) SetImmutable(path, false);
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
      if (fs::is_directory(entry.symlink_status()))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::vector<std::string> Entries(const std::string& folder = {}) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? dir_ : fs::path(folder)))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void Put(const std::string& path, const Bytes& bytes) {
    ASSERT_EQ(SaveFile(path, bytes), std::nullopt);
  }

  // Makes a folder or file refuse writing for real, root included; false,
  // with why, where this system cannot.
  bool MakeUnwritable(const std::string& path, std::string& why) {
    if (::geteuid() != 0) {
      fs::permissions(path,
                      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    } else if (SetImmutable(path, true)) {
      immutable_.push_back(path);
    } else {
      why = "the file system does not take the immutable flag here";
      return false;
    }
    if (::access(path.c_str(), W_OK) == 0) {
      why = "writing " + path + " is still allowed";
      return false;
    }
    return true;
  }

  fs::path dir_;
  std::vector<std::string> immutable_;
};

namespace {
// Saves 300 bytes while the process may write no file beyond 100 bytes: the
// system fails the write half-way, root included.
std::optional<std::string> SaveOver100BytesLimit(const std::string& path) {
  rlimit saved{};
  if (getrlimit(RLIMIT_FSIZE, &saved) != 0) {
    ADD_FAILURE() << "getrlimit failed";
    return std::nullopt;
  }
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 100;
  if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
    std::signal(SIGXFSZ, oldHandler);
    ADD_FAILURE() << "setrlimit failed";
    return std::nullopt;
  }
  auto error = SaveFile(path, Bytes(300, 'n'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  return error;
}
}  // namespace

TEST_F(FileAccess, SaveThenReadGivesTheBytesBack) {
  const Bytes bytes = {0, 1, 2, 255, '\n', 13};
  Put(Path("a.tsn"), bytes);
  EXPECT_EQ(ReadAll(Path("a.tsn")), bytes);
  // Overwriting replaces the content and leaves no temporary behind.
  Put(Path("a.tsn"), Bytes{7});
  EXPECT_EQ(ReadAll(Path("a.tsn")), Bytes{7});
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.tsn"});
  Put(Path("empty"), {});
  EXPECT_TRUE(ReadAll(Path("empty")).empty());
  Bytes big(300000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  Put(Path("big"), big);
  EXPECT_EQ(ReadAll(Path("big")), big);
}

TEST_F(FileAccess, ReadingStopsWhereTheReaderHasEnough) {
  Bytes content(100000, 'x');
  Put(Path("long"), content);
  size_t asked = 0;
  auto read = ReadFileUpTo(Path("long"), [&](const Bytes& soFar) {
    ++asked;
    return soFar.size() < 10 ? size_t(10) : size_t(70);
  });
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value(), Bytes(70, 'x'));
  EXPECT_GE(asked, 2u);
}

TEST_F(FileAccess, NativeFileIsReadOnlyAsFarAsItsHeaderReaches) {
  Puzzle p;
  InitStartupPuzzle(p, 3, 4, 2, 2);
  Bytes bytes = WriteTsn(p);
  const size_t size = bytes.size();
  bytes.resize(size + (1 << 20), 0xAB);
  Put(Path("p.tsn"), bytes);
  auto read = ReadPuzzleBytes(Path("p.tsn"), PuzzleFormat::Tsn);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value().size(), size);
  // A header whose counts the program refuses still bounds the read.
  Put(Path("h.tsn"), Bytes(1 << 20, 0xFF));
  read = ReadPuzzleBytes(Path("h.tsn"), PuzzleFormat::Tsn);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value().size(), TsnFileSize(255, 255, 255, 255, 255));
}

TEST_F(FileAccess, TextFileOverTheLimitIsRefused) {
  Put(Path("limit.cwd"), Bytes(kMaxTextFileSize, '\n'));
  EXPECT_TRUE(ReadPuzzleBytes(Path("limit.cwd"), PuzzleFormat::Cwd).ok());
  Put(Path("over.xml"), Bytes(kMaxTextFileSize + 1, ' '));
  auto read = ReadPuzzleBytes(Path("over.xml"), PuzzleFormat::WebpbnXml);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().Message, "Файл слишком большой: " + Path("over.xml") + " (больше 16 МБ)");
}

TEST_F(FileAccess, OnlyRegularFilesAreRead) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  const std::string notAFile = ": это устройство или канал, а не файл";
  struct Case {
    std::string path, message;
  };
  const Case cases[] = {
      {Path("fifo"), "Не удалось прочитать файл " + Path("fifo") + notAFile},
      {"/dev/zero", "Не удалось прочитать файл /dev/zero" + notAFile},
      {"/dev/null", "Не удалось прочитать файл /dev/null" + notAFile},
      {Path("none.tsn"),
       "Не удалось прочитать файл " + Path("none.tsn") + ": No such file or directory"},
      {dir_.string(), "Не удалось прочитать файл " + dir_.string() + ": Is a directory"},
  };
  for (const Case& c : cases) {
    auto read = ReadPuzzleBytes(c.path, PuzzleFormat::Tsn);
    ASSERT_FALSE(read.ok()) << c.path;
    EXPECT_EQ(read.error().Kind, ReadFailure::Unreadable);
    EXPECT_EQ(read.error().Message, c.message);
  }
}

TEST_F(FileAccess, ReadOnlyTargetIsRefusedAndLeftUntouched) {
  // Without any write bit: refused by the program's own rule, for root too.
  Put(Path("bits.tsn"), Bytes{1, 2, 3});
  ::chmod(Path("bits.tsn").c_str(), 0444);
  const struct stat before = StatOf(Path("bits.tsn"));
  auto error = SaveFile(Path("bits.tsn"), Bytes{9});
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "Файл только для чтения: " + Path("bits.tsn") + ": Permission denied");
  EXPECT_EQ(ReadAll(Path("bits.tsn")), (Bytes{1, 2, 3}));
  EXPECT_EQ(StatOf(Path("bits.tsn")).st_ino, before.st_ino);
  EXPECT_EQ(StatOf(Path("bits.tsn")).st_mode & 0777, 0444u);

  // Writable by its bits, refused by the system: immutable, or a file the
  // user may not write.
  Put(Path("locked.tsn"), Bytes{4, 5});
  std::string why;
  if (!MakeUnwritable(Path("locked.tsn"), why)) GTEST_SKIP() << why;
  if (::geteuid() != 0) ::chmod(Path("locked.tsn").c_str(), 0464);  // group may write, owner not
  error = SaveFile(Path("locked.tsn"), Bytes{9});
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->rfind("Файл только для чтения: " + Path("locked.tsn") + ": ", 0), 0u) << *error;
  EXPECT_EQ(ReadAll(Path("locked.tsn")), (Bytes{4, 5}));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"bits.tsn", "locked.tsn"}));
}

TEST_F(FileAccess, WritableFileInAFolderThatIsNotIsWrittenInPlace) {
  fs::create_directory(Path("shut"));
  const std::string file = Path("shut/p.tsn");
  Put(file, Bytes(50, 'o'));
  const struct stat before = StatOf(file);
  std::string why;
  if (!MakeUnwritable(Path("shut"), why)) GTEST_SKIP() << why;

  // The backup goes to the temporary folder, and is gone after the save.
  fs::create_directory(Path("tmp"));
  const char* oldTmp = std::getenv("TMPDIR");
  const std::string keptTmp = oldTmp ? oldTmp : "";
  ::setenv("TMPDIR", Path("tmp").c_str(), 1);
  const auto error = SaveFile(file, Bytes{1, 2, 3});
  if (oldTmp)
    ::setenv("TMPDIR", keptTmp.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  ASSERT_EQ(error, std::nullopt);
  EXPECT_EQ(ReadAll(file), (Bytes{1, 2, 3}));
  EXPECT_EQ(StatOf(file).st_ino, before.st_ino);
  EXPECT_EQ(Entries(Path("shut")), std::vector<std::string>{"p.tsn"});
  EXPECT_TRUE(Entries(Path("tmp")).empty());

  // A new file cannot be made there.
  auto refused = SaveFile(Path("shut/new.tsn"), Bytes{1});
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->rfind("Нет прав на запись: " + Path("shut/new.tsn") + ": ", 0), 0u) << *error;
  EXPECT_EQ(Entries(Path("shut")), std::vector<std::string>{"p.tsn"});
}

TEST_F(FileAccess, HardLinksStayOneFile) {
  Put(Path("a.tsn"), Bytes{1});
  fs::create_hard_link(Path("a.tsn"), Path("b.tsn"));
  ASSERT_EQ(SaveFile(Path("b.tsn"), Bytes{2, 2}), std::nullopt);
  EXPECT_EQ(ReadAll(Path("a.tsn")), (Bytes{2, 2}));
  EXPECT_EQ(StatOf(Path("a.tsn")).st_ino, StatOf(Path("b.tsn")).st_ino);
  EXPECT_EQ(StatOf(Path("a.tsn")).st_nlink, 2u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tsn", "b.tsn"}));  // no backup left
}

TEST_F(FileAccess, FailedWriteInPlacePutsTheOldContentBack) {
  // A hard link forces the write in place; a file size limit makes the
  // system fail it half-way, root included.
  const Bytes old(40, 'o');
  Put(Path("a.tsn"), old);
  fs::create_hard_link(Path("a.tsn"), Path("b.tsn"));
  auto error = SaveOver100BytesLimit(Path("a.tsn"));

  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "Не удалось сохранить файл " + Path("a.tsn") + ": File too large");
  EXPECT_EQ(ReadAll(Path("b.tsn")), old);
  EXPECT_EQ(StatOf(Path("a.tsn")).st_nlink, 2u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tsn", "b.tsn"}));
}

TEST_F(FileAccess, FailedRenameSaveKeepsTheOldFileAndLeavesNoTemporary) {
  Put(Path("keep.tsn"), Bytes{1, 2, 3});
  auto error = SaveOver100BytesLimit(Path("keep.tsn"));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(ReadAll(Path("keep.tsn")), (Bytes{1, 2, 3}));
  EXPECT_EQ(Entries(), std::vector<std::string>{"keep.tsn"});

  // A folder in the way, and a folder that does not exist.
  fs::create_directories(Path("target.tsn/inside"));
  error = SaveFile(Path("target.tsn"), Bytes{9});
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "Не удалось сохранить файл " + Path("target.tsn") + ": Is a directory");
  error = SaveFile(Path("no/such/x.tsn"), Bytes{1});
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->rfind("Не удалось сохранить файл ", 0), 0u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"keep.tsn", "target.tsn"}));
}

TEST_F(FileAccess, SymbolicLinkIsFollowedAndItsTargetReplacedBesideIt) {
  fs::create_directory(Path("real"));
  fs::create_directory(Path("links"));
  Put(Path("real/p.tsn"), Bytes{1});
  ::chmod(Path("real/p.tsn").c_str(), 0600);
  const ino_t before = StatOf(Path("real/p.tsn")).st_ino;
  // A chain: an absolute link to a relative one.
  fs::create_symlink("../real/p.tsn", Path("links/rel"));
  fs::create_symlink(Path("links/rel"), Path("links/abs.tsn"));

  ASSERT_EQ(SaveFile(Path("links/abs.tsn"), Bytes{2, 2}), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(Path("links/abs.tsn")));
  EXPECT_TRUE(fs::is_symlink(Path("links/rel")));
  EXPECT_EQ(ReadAll(Path("real/p.tsn")), (Bytes{2, 2}));
  EXPECT_NE(StatOf(Path("real/p.tsn")).st_ino, before);  // replaced whole, by rename
  EXPECT_EQ(StatOf(Path("real/p.tsn")).st_mode & 0777, 0600u);
  EXPECT_EQ(Entries(Path("real")), std::vector<std::string>{"p.tsn"});
  EXPECT_EQ(Entries(Path("links")), (std::vector<std::string>{"abs.tsn", "rel"}));

  // A link to nothing yet makes its target; a loop is an error.
  fs::create_symlink("made.tsn", Path("real/dangling"));
  ASSERT_EQ(SaveFile(Path("real/dangling"), Bytes{3}), std::nullopt);
  EXPECT_EQ(ReadAll(Path("real/made.tsn")), Bytes{3});
  fs::create_symlink("loop2", Path("loop1"));
  fs::create_symlink("loop1", Path("loop2"));
  auto error = SaveFile(Path("loop1"), Bytes{1});
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("Too many levels of symbolic links"), std::string::npos) << *error;
}

TEST_F(FileAccess, PermissionsAndOwnerOfTheTargetAreKept) {
  Put(Path("p.tsn"), Bytes{1});
  ::chmod(Path("p.tsn").c_str(), 0640);
  Put(Path("p.tsn"), Bytes{2});
  EXPECT_EQ(StatOf(Path("p.tsn")).st_mode & 0777, 0640u);

  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
  // Another group only: replaced by rename, the group given to the copy.
  ASSERT_EQ(::chown(Path("p.tsn").c_str(), 0, 65534), 0);
  Put(Path("p.tsn"), Bytes{5});
  EXPECT_EQ(StatOf(Path("p.tsn")).st_gid, 65534u);
  EXPECT_EQ(StatOf(Path("p.tsn")).st_mode & 0777, 0640u);
  // Another owner: written in place.
  ASSERT_EQ(::chown(Path("p.tsn").c_str(), 65534, 65534), 0);
  const ino_t before = StatOf(Path("p.tsn")).st_ino;
  Put(Path("p.tsn"), Bytes{3});
  const struct stat after = StatOf(Path("p.tsn"));
  EXPECT_EQ(after.st_uid, 65534u);
  EXPECT_EQ(after.st_gid, 65534u);
  EXPECT_EQ(after.st_ino, before);
  EXPECT_EQ(after.st_mode & 0777, 0640u);
  EXPECT_EQ(ReadAll(Path("p.tsn")), Bytes{3});
}

TEST_F(FileAccess, LongestValidNameSaves) {
  // 252 bytes: a temporary named after the target would pass the limit.
  const std::string name = std::string(248, 'n') + ".tsn";
  Put(Path(name), Bytes{1});
  Put(Path(name), Bytes{2});
  EXPECT_EQ(ReadAll(Path(name)), Bytes{2});
  EXPECT_EQ(Entries(), std::vector<std::string>{name});
}

}  // namespace
