#include "cli/PuzzleFile.h"

#include "io/FileAccess.h"

TPuzzleFormat FormatOfFileNameAnyCase(const std::string& path) {
  std::string name = path;
  const size_t dot = name.find_last_of('.');
  const size_t slash = name.find_last_of("/\\");
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    for (size_t i = dot; i < name.size(); ++i)
      if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
  return FormatOfFileName(name);
}

TResult<TLoadedPuzzle> ReadPuzzleFile(const std::string& path) {
  const TPuzzleFormat format = FormatOfFileNameAnyCase(path);
  if (format == TPuzzleFormat::Unsupported) return Refuse("Неподдерживаемый формат файла");
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return bytes.error();
  return ReadPuzzle(bytes.value(), format);
}
