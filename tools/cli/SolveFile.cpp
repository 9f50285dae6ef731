#include "cli/SolveFile.h"

#include "cli/PuzzleFile.h"
#include "cli/ScriptedHost.h"
#include "io/LoadedPuzzle.h"
#include "solver/Build.h"
#include "solver/ClueIntake.h"
#include "solver/SolverMessages.h"

namespace {
// The text of one clue grid cell, empty outside the texts the reader gave.
std::string CellText(const std::vector<std::vector<std::string>>& texts, int row, int col) {
  if (row < 0 || row >= static_cast<int>(texts.size())) return {};
  const auto& line = texts[row];
  return col >= 0 && col < static_cast<int>(line.size()) ? line[col] : std::string();
}

TSolveStatus StatusOfSearch(const TScriptedHost& host) {
  const size_t found = host.Solutions().size();
  if (found == 0) return TSolveStatus::None;
  if (found >= 2) return TSolveStatus::Multiple;
  // One solution is unique only when the search looked for another.
  return host.StoppedAtLimit() ? TSolveStatus::Found : TSolveStatus::Unique;
}
}  // namespace

const char* StatusName(TSolveStatus status) {
  switch (status) {
    case TSolveStatus::Solved: return "solved";
    case TSolveStatus::Unique: return "unique";
    case TSolveStatus::Multiple: return "multiple";
    case TSolveStatus::Found: return "found";
    case TSolveStatus::None: return "none";
    case TSolveStatus::Conflict: return "conflict";
    case TSolveStatus::Invalid: return "invalid";
    case TSolveStatus::Aborted: return "aborted";
    case TSolveStatus::Unreadable: return "unreadable";
  }
  return "unreadable";
}

int ExitCodeOf(TSolveStatus status) {
  switch (status) {
    case TSolveStatus::Solved:
    case TSolveStatus::Unique:
    case TSolveStatus::Multiple:
    case TSolveStatus::Found:
      return 0;
    case TSolveStatus::Unreadable:
      return 2;
    default:
      return 1;
  }
}

TSolveReport SolvePuzzleFile(const std::string& path, const TSolveOptions& options) {
  const auto loaded = ReadPuzzleFile(path);
  if (loaded) return SolveLoadedPuzzle(path, loaded.value(), options);
  TSolveReport report;
  report.File = path;
  report.Status = TSolveStatus::Unreadable;
  report.Message = loaded.error().Message;
  return report;
}

TSolveReport SolveLoadedPuzzle(const std::string& file, const TLoadedPuzzle& loaded,
                               const TSolveOptions& options) {
  TSolveReport report;
  report.File = file;

  // What "Открыть" leaves: a fresh record with the file's puzzle in it and
  // the reader's texts in the clue grids, which the build reads back.
  TJP jp;
  InitStartupPuzzle(jp, kDefaultRowCount, kDefaultColCount, kDefaultDRowCount,
                    kDefaultDColCount);
  ApplyLoadedPuzzle(jp, loaded);
  TSettings settings;
  settings.PaintingDegree = 3;
  TSolverFlags flags;
  flags.TraceMode = options.Trace;
  TScriptedHost host(jp, options.MaxSolutions, options.Trace);

  const auto rowText = [&](int col, int row) { return CellText(loaded.Texts.Rows, row, col); };
  const auto colText = [&](int col, int row) { return CellText(loaded.Texts.Cols, row, col); };
  if (!IntakeClueTexts(jp, rowText, colText, host)) {
    report.Status = TSolveStatus::Invalid;
    report.Message = BadDataMessage();
    report.Picture = jp.Picture;
    return report;
  }

  const TBuildOutcome outcome = RunBuild(jp, settings, flags, host);
  report.Message = outcome.Message;
  report.TimeMs = outcome.TotalMs;
  report.LinesAnalysed = outcome.LinesAnalysed;
  report.Picture = jp.Picture;
  report.Trace = host.Trace();
  if (!outcome.Result) {
    report.Status = TSolveStatus::Invalid;
    return report;
  }
  switch (*outcome.Result) {
    case TDeductionResult::Solved:
      report.Status = TSolveStatus::Solved;
      report.Solutions = {jp.Picture};
      break;
    case TDeductionResult::Stalled:
      report.Status = StatusOfSearch(host);
      report.Solutions = host.Solutions();
      break;
    case TDeductionResult::Conflict:
      report.Status = TSolveStatus::Conflict;
      break;
    case TDeductionResult::Aborted:
      report.Status = TSolveStatus::Aborted;
      break;
  }
  return report;
}
