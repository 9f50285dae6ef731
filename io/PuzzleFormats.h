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

// Reads bytes in the given format (Unsupported gives the refusal
// "Неподдерживаемый формат файла").
ReadResult<LoadedPuzzle> ReadPuzzle(const Bytes& bytes, PuzzleFormat format);
