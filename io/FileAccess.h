#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "io/ReadResult.h"

// How many bytes of a file a reader wants in all, given what it has read so
// far; asked again after every read, so a format with a header can fix its
// length from the header.
using WantedSize = std::function<size_t(const Bytes& readSoFar)>;

// Reads the file named path, exactly as named, until it ends or wanted says
// enough; never more than wanted asks for. Only a regular file is read: a
// folder, device, FIFO or socket is refused at once (a FIFO or a device
// such as /dev/zero could block or never end). Unreadable with a clear
// Russian message when the file cannot be opened or read.
ReadResult<Bytes> ReadFileUpTo(const std::string& path, const WantedSize& wanted);

// Saves bytes as the file named path so that a failure never leaves a
// half-written file, and keeps what the file is:
// - a symbolic link is followed (to any depth) and its target is written;
// - an existing target without write permission (no write bit at all, or
//   none for this process, immutable, on a read-only file system) is refused
//   with "Файл только для чтения" and left untouched;
// - an existing target that is a hard link of others, belongs to another
//   owner (or to a group this process cannot give a new file), or stands in
//   a folder this process cannot write, is written in place: a backup copy of its old content is
//   taken first (beside it, or in the temporary folder when its own folder
//   is not writable) and put back if writing fails, then removed;
// - otherwise the bytes go to a temporary file in the target's folder (named
//   from a short hash, so any valid target name fits), flushed and renamed
//   over the target, with the target's permissions.
// Returns a Russian error message with the system's reason, or nothing.
std::optional<std::string> SaveFile(const std::string& path, const Bytes& bytes);
