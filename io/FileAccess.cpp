/*
 * Reads a regular file in chunks until it ends or the caller's wanted callback is satisfied,
 * turning each failure into an Unreadable result.
 */
#include "io/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "io/FileDescriptor.h"

namespace {
ReadError Unreadable(const std::string& path, const std::string& reason) {
  ReadError e;
  e.Kind = ReadFailure::Unreadable;
  e.Message = "Не удалось прочитать файл " + path + ": " + reason;
  return e;
}
}  // namespace

ReadResult<Bytes> ReadFileUpTo(const std::string& path, const WantedSize& wanted) {
  // Non-blocking, so that opening a FIFO without a writer does not hang
  // before the type check refuses it.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid()) return Unreadable(path, SystemReason(errno));
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return Unreadable(path, SystemReason(errno));
  if (S_ISDIR(st.st_mode)) return Unreadable(path, SystemReason(EISDIR));
  if (!S_ISREG(st.st_mode)) return Unreadable(path, "это устройство или канал, а не файл");
  Bytes bytes;
  for (size_t want = wanted(bytes); bytes.size() < want; want = wanted(bytes)) {
    // At most 64 KiB at a time, so a large wanted size does not allocate memory the file never
    // fills.
    const size_t chunk = std::min<size_t>(want - bytes.size(), 1 << 16);
    const size_t had = bytes.size();
    bytes.resize(had + chunk);
    const ssize_t n = ::read(fd.get(), bytes.data() + had, chunk);
    // Saved first, because the resize below could change errno.
    const int err = errno;
    // Trims to what arrived; a failed read counts as 0 bytes, so a retry after EINTR continues
    // from the same place.
    bytes.resize(had + static_cast<size_t>(std::max<ssize_t>(n, 0)));
    if (n < 0 && err == EINTR) continue;
    if (n < 0) return Unreadable(path, SystemReason(err));
    if (n == 0) break;
  }
  return bytes;
}
