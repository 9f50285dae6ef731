/*
 * Picks a puzzle reader by file extension. A name is mapped to a format, the format decides how
 * much of the file is read, and the same format then selects the parser for those bytes, so both
 * calls need the same value.
 */
#include "io/PuzzleFormats.h"

#include "io/CwdFormat.h"
#include "io/FileAccess.h"
#include "io/NonFormat.h"
#include "io/OlsakFormat.h"
#include "io/TsnFormat.h"
#include "io/WebpbnXml.h"

std::string ExtensionOf(const std::string& name) {
  const size_t dot = name.find_last_of('.');
  const size_t slash = name.find_last_of("/\\");
  // A dot in a folder name does not count: in "dir.x/file" the dot at 3 stands before the slash at
  // 5, so the result is empty.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return name.substr(dot);
}

PuzzleFormat FormatOfFileName(const std::string& name) {
  const std::string ext = ExtensionOf(name);
  if (ext == ".tsn" || ext == ".TSN") return PuzzleFormat::Tsn;
  if (ext == ".cwd" || ext == ".CWD") return PuzzleFormat::Cwd;
  if (ext == ".xml" || ext == ".XML") return PuzzleFormat::WebpbnXml;
  if (ext == ".non" || ext == ".NON") return PuzzleFormat::Non;
  if (ext == ".g" || ext == ".G") return PuzzleFormat::OlsakG;
  return PuzzleFormat::Unsupported;
}

ReadResult<Bytes> ReadPuzzleBytes(const std::string& path, PuzzleFormat format) {
  if (format == PuzzleFormat::Tsn) return ReadFileUpTo(path, TsnSizeFromHeader);
  // Asks for one byte past the limit, so a file over it shows as too long instead of being cut off
  // unnoticed.
  auto bytes = ReadFileUpTo(path, [](const Bytes&) { return kMaxTextFileSize + 1; });
  if (bytes && bytes.value().size() > kMaxTextFileSize)
    return Refuse("Файл слишком большой: " + path + " (больше 16 МБ)");
  return bytes;
}

ReadResult<LoadedPuzzle> ReadPuzzle(const Bytes& bytes, PuzzleFormat format) {
  switch (format) {
    case PuzzleFormat::Tsn:
      return ReadTsn(bytes);
    case PuzzleFormat::Cwd:
      return ParseCwd(bytes);
    case PuzzleFormat::WebpbnXml:
      return ParseWebpbnXml(bytes);
    case PuzzleFormat::Non:
      return ParseNon(bytes);
    case PuzzleFormat::OlsakG:
      return ParseOlsakG(bytes);
    case PuzzleFormat::Unsupported:
      break;
  }
  return Refuse("Неподдерживаемый формат файла");
}
