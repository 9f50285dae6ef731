#include "io/PuzzleFormats.h"

#include "io/CwdFormat.h"
#include "io/NonFormat.h"
#include "io/OlsakFormat.h"
#include "io/TsnFormat.h"
#include "io/WebpbnXml.h"

std::string ExtensionOf(const std::string& name) {
  const size_t dot = name.find_last_of('.');
  const size_t slash = name.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return name.substr(dot);
}

TPuzzleFormat FormatOfFileName(const std::string& name) {
  const std::string ext = ExtensionOf(name);
  if (ext == ".tsn" || ext == ".TSN") return TPuzzleFormat::Tsn;
  if (ext == ".cwd" || ext == ".CWD") return TPuzzleFormat::Cwd;
  if (ext == ".xml" || ext == ".XML") return TPuzzleFormat::WebpbnXml;
  if (ext == ".non" || ext == ".NON") return TPuzzleFormat::Non;
  if (ext == ".g" || ext == ".G") return TPuzzleFormat::OlsakG;
  return TPuzzleFormat::Unsupported;
}

TResult<TLoadedPuzzle> ReadPuzzle(const TBytes& bytes, TPuzzleFormat format) {
  switch (format) {
    case TPuzzleFormat::Tsn:
      return ReadTsn(bytes);
    case TPuzzleFormat::Cwd:
      return ParseCwd(bytes);
    case TPuzzleFormat::WebpbnXml:
      return ParseWebpbnXml(bytes);
    case TPuzzleFormat::Non:
      return ParseNon(bytes);
    case TPuzzleFormat::OlsakG:
      return ParseOlsakG(bytes);
    case TPuzzleFormat::Unsupported:
      break;
  }
  return Refuse("Неподдерживаемый формат файла");
}
