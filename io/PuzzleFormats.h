#pragma once
#include <string>

#include "io/ReadResult.h"

// The puzzle file formats, chosen by the file name's extension.
enum class PuzzleFormat { Tsn, Cwd, WebpbnXml, Non, OlsakG, Unsupported };

// The format of a file name: the part from the last dot on, when that dot
// stands after the last path separator, compared case-sensitively in all
// lower or all upper case (".tsn"/".TSN", ".cwd"/".CWD", ".xml", ".non",
// ".g"); anything else, mixed case included, is Unsupported.
PuzzleFormat FormatOfFileName(const std::string& name);

// The extension of a file name: from the last dot on, the dot included, when
// that dot stands after the last path separator; else empty.
std::string ExtensionOf(const std::string& name);

// The most a text format reads: far above any puzzle of 127 x 127 (whose
// clue lines take well under 1 MB), low enough that a wrong or endless file
// cannot fill the memory.
constexpr size_t kMaxTextFileSize = 16u << 20;

// The bytes of a puzzle file as its format's reader needs them. A native
// file is read no further than the length its header gives (the bytes after
// it are never looked at); a text format at most kMaxTextFileSize bytes, and
// a longer file is refused with "Файл слишком большой: ...". Only a regular
// file is read (see ReadFileUpTo).
ReadResult<Bytes> ReadPuzzleBytes(const std::string& path, PuzzleFormat format);

// Reads bytes in the given format (Unsupported gives the refusal
// "Неподдерживаемый формат файла").
ReadResult<LoadedPuzzle> ReadPuzzle(const Bytes& bytes, PuzzleFormat format);
