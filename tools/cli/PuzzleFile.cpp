/*
 * Picks a puzzle format from the file extension, lowering only ASCII letters, then loads the bytes
 * and parses them; the first step that fails supplies the error returned.
 */
#include "cli/PuzzleFile.h"

PuzzleFormat FormatOfFileNameAnyCase(const std::string& path) {
  std::string ext = ExtensionOf(path);
  for (char& ch : ext)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return FormatOfFileName(ext);
}

ReadResult<LoadedPuzzle> ReadPuzzleFile(const std::string& path) {
  const PuzzleFormat format = FormatOfFileNameAnyCase(path);
  if (format == PuzzleFormat::Unsupported) return Refuse("Неподдерживаемый формат файла");
  const auto bytes = ReadPuzzleBytes(path, format);
  if (!bytes) return bytes.error();
  return ReadPuzzle(bytes.value(), format);
}
