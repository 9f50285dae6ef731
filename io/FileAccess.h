#pragma once
#include <optional>
#include <string>

#include "io/ReadResult.h"

// Reads the whole file named path, exactly as named. Unreadable with a
// clear Russian message when it cannot be opened or read.
ReadResult<Bytes> ReadWholeFile(const std::string& path);

// Replaces the file named path with bytes without ever leaving a half-written
// file: the bytes go to a temporary file in the same folder, which is
// flushed to disk and only then renamed over path. Returns an error message
// on failure; the old file is then untouched and the temporary removed.
std::optional<std::string> SaveFileAtomically(const std::string& path, const Bytes& bytes);
