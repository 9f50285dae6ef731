// Saving a file without losing it or what it is (see SaveFile).
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "io/FileAccess.h"
#include "io/FileDescriptor.h"

namespace {

// Symbolic links nested deeper than this are taken for a loop, as the
// system itself does.
constexpr int kMaxLinkDepth = 40;

std::string Failed(const std::string& path, int err) {
  return "Не удалось сохранить файл " + path + ": " + SystemReason(err);
}
std::string NoWriteAccess(const std::string& path, int err) {
  return "Нет прав на запись: " + path + ": " + SystemReason(err);
}
std::string ReadOnly(const std::string& path, int err) {
  return "Файл только для чтения: " + path + ": " + SystemReason(err);
}
bool IsPermissionError(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// The file a path finally names: symbolic links followed one by one, a
// relative link read from its own folder. A link to nothing yet gives the
// name it points to, which the save then creates.
std::optional<std::string> ResolveLinks(std::string path, int& err) {
  for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return path;
      err = errno;
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) return path;
    std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) {
      err = errno;
      return std::nullopt;
    }
    const std::string link(target.data(), static_cast<size_t>(n));
    path = !link.empty() && link[0] == '/' ? link : FolderOf(path) + "/" + link;
  }
  err = ELOOP;
  return std::nullopt;
}

// Short, fixed-length names for the files a save keeps beside its target:
// a hash of the target's name, so that two targets rarely share a pattern,
// and the system's unique suffix.
std::string SideFilePattern(const std::string& folder, const std::string& name, const char* kind) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char ch : name) hash = (hash ^ ch) * 16777619u;
  char text[32];
  std::snprintf(text, sizeof text, "/.~%08x.%s.XXXXXX", hash, kind);
  return folder + text;
}

// Creates a unique file after pattern; the descriptor, with the name made.
FileDescriptor MakeSideFile(std::string& pattern) {
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  FileDescriptor fd(::mkstemp(name.data()));
  pattern = name.data();
  return fd;
}

bool CanWriteFolder(const std::string& folder) {
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Why an existing file may not be written, 0 when it may. A file without
// any write bit is read-only for everybody, root included, as editors
// treat it; otherwise the system decides (permissions, immutable flag,
// read-only mount).
int WhyNotWritable(const std::string& path, const struct stat& st) {
  if ((st.st_mode & 0222) == 0) return EACCES;
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  return 0;
}

// Copies size bytes from the start of one descriptor to the start of another.
bool CopyContent(int from, int to, off_t size) {
  std::vector<std::uint8_t> chunk(1 << 16);
  for (off_t at = 0; at < size;) {
    const ssize_t n = ::pread(from, chunk.data(), chunk.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;  // the file shrank under us
      return false;
    }
    if (!WriteAllAt(to, chunk.data(), static_cast<size_t>(n), at)) return false;
    at += n;
  }
  return true;
}

bool WriteWhole(int fd, const Bytes& bytes) {
  return WriteAllAt(fd, bytes.data(), bytes.size(), 0) &&
         ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

std::string TempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

// Writes bytes into the existing file itself, so that its links, owner and
// place stay. The old content is first copied to a backup and put back when
// the write fails; the backup is removed once the file holds one whole
// content again.
std::optional<std::string> WriteInPlace(const std::string& path, const std::string& folder,
                                        const struct stat& st, const Bytes& bytes) {
  FileDescriptor target(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY));
  if (!target.valid())
    return IsPermissionError(errno) ? NoWriteAccess(path, errno) : Failed(path, errno);

  std::string backupPath =
      SideFilePattern(CanWriteFolder(folder) ? folder : TempFolder(), FileNameOf(path), "bak");
  FileDescriptor backup = MakeSideFile(backupPath);
  if (!backup.valid())
    return "Не удалось сохранить файл " + path +
           ": нет места для резервной копии: " + SystemReason(errno);
  const auto dropBackup = [&] { ::unlink(backupPath.c_str()); };
  if (!CopyContent(target.get(), backup.get(), st.st_size) || ::fsync(backup.get()) != 0) {
    const int err = errno;
    dropBackup();
    return "Не удалось сохранить файл " + path +
           ": резервная копия не записана: " + SystemReason(err);
  }

  // Room for the new content first, where the file system can promise it,
  // so that a full disk is found before anything is overwritten.
  if (::fallocate(target.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
      errno == ENOSPC) {
    dropBackup();
    return Failed(path, ENOSPC);
  }
  if (WriteWhole(target.get(), bytes) && target.Close()) {
    dropBackup();
    return std::nullopt;
  }
  const int err = errno;
  if (target.valid() && CopyContent(backup.get(), target.get(), st.st_size) &&
      ::ftruncate(target.get(), st.st_size) == 0 && ::fsync(target.get()) == 0) {
    dropBackup();
    return Failed(path, err);
  }
  return Failed(path, err) + ". Прежнее содержимое файла сохранено в " + backupPath;
}

// Writes bytes to a temporary file beside the target and renames it over
// the target. nullopt in *inPlace when the file's group could not be given
// to the copy: the caller then writes in place instead.
std::optional<std::string> ReplaceByRename(const std::string& path, const std::string& folder,
                                           const struct stat* existing, const Bytes& bytes,
                                           bool& inPlace) {
  std::string temp = SideFilePattern(folder, FileNameOf(path), "new");
  FileDescriptor fd = MakeSideFile(temp);
  if (!fd.valid())
    return IsPermissionError(errno) ? NoWriteAccess(path, errno) : Failed(path, errno);
  const auto fail = [&](int err) {
    ::unlink(temp.c_str());
    return Failed(path, err);
  };
  mode_t mode = 0;
  if (existing) {
    mode = existing->st_mode & 07777;
    struct stat made;
    if (::fstat(fd.get(), &made) != 0) return fail(errno);
    if (made.st_gid != existing->st_gid && ::fchown(fd.get(), -1, existing->st_gid) != 0) {
      ::unlink(temp.c_str());
      inPlace = true;
      return std::nullopt;
    }
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd.get(), mode) != 0) return fail(errno);
  if (!WriteWhole(fd.get(), bytes)) return fail(errno);
  if (!fd.Close()) return fail(errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
  // Make the rename itself durable; a failure here loses nothing already
  // visible, so it is not reported.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SaveFile(const std::string& path, const Bytes& bytes) {
  int err = 0;
  const auto resolved = ResolveLinks(path, err);
  if (!resolved) return Failed(path, err);
  const std::string& target = *resolved;
  const std::string folder = FolderOf(target);

  struct stat st;
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return Failed(path, errno);
  if (exists) {
    if (S_ISDIR(st.st_mode)) return Failed(path, EISDIR);
    if (!S_ISREG(st.st_mode))
      return "Не удалось сохранить файл " + path + ": это устройство или канал, а не файл";
    if (const int why = WhyNotWritable(target, st)) return ReadOnly(path, why);
    if (st.st_nlink > 1 || st.st_uid != ::geteuid() || !CanWriteFolder(folder))
      return WriteInPlace(target, folder, st, bytes);
  }
  bool inPlace = false;
  auto result = ReplaceByRename(target, folder, exists ? &st : nullptr, bytes, inPlace);
  if (inPlace) return WriteInPlace(target, folder, st, bytes);
  return result;
}
