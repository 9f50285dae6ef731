/*
 * Takes a puzzle from file to finished report. The file is read, its clue texts are taken into a
 * fresh Puzzle, and then either the fast engine or the exact build runs, with solutions passing
 * through a wrapper to the caller's listener. A failure to read or to take in the clues returns
 * early with its own status and no solving. Helpers turn the outcome into a name, an exit code and
 * the list of cells where two solutions differ.
 */
#include "cli/SolveFile.h"

#include "cli/FastReport.h"
#include "cli/PuzzleFile.h"
#include "cli/ScriptedHost.h"
#include "io/LoadedPuzzle.h"
#include "solver/Build.h"
#include "solver/ClueIntake.h"
#include "solver/SolverMessages.h"

namespace {
// The text of one clue grid cell, empty outside the texts the reader gave.
std::string CellText(const std::vector<std::vector<std::string>>& texts, int row, int col) {
  // Rows may differ in length, so the column is checked against its own row and not a common
  // width.
  if (row < 0 || row >= static_cast<int>(texts.size())) return {};
  const auto& line = texts[row];
  return col >= 0 && col < static_cast<int>(line.size()) ? line[col] : std::string();
}

// Passes everything on and keeps the first two solutions, which a check
// compares.
class FirstTwoKeeper : public SolveListener {
 public:
  explicit FirstTwoKeeper(SolveListener& next) : next_(next) {}
  void OnTrace(const std::string& text) override { next_.OnTrace(text); }
  void OnSolution(std::uint64_t number, const ByteGrid& picture) override {
    // Copies the picture, and stops at two so that a long search does not fill memory.
    if (Solutions.size() < 2) Solutions.push_back(picture);
    next_.OnSolution(number, picture);
  }
  std::vector<ByteGrid> Solutions;

 private:
  SolveListener& next_;
};

SolveStatus StatusOfSearch(const ScriptedHost& host) {
  const std::uint64_t found = host.SolutionCount();
  if (found == 0) return SolveStatus::None;
  if (found >= 2) return SolveStatus::Multiple;
  // One solution is unique only when the search looked for another.
  return host.StoppedAtLimit() ? SolveStatus::Found : SolveStatus::Unique;
}
}  // namespace

const char* StatusName(SolveStatus status) {
  switch (status) {
    case SolveStatus::Solved:
      return "solved";
    case SolveStatus::Unique:
      return "unique";
    case SolveStatus::Multiple:
      return "multiple";
    case SolveStatus::Found:
      return "found";
    case SolveStatus::None:
      return "none";
    case SolveStatus::Conflict:
      return "conflict";
    case SolveStatus::Invalid:
      return "invalid";
    case SolveStatus::Aborted:
      return "aborted";
    case SolveStatus::Unreadable:
      return "unreadable";
  }
  return "unreadable";
}

int ExitCodeOf(SolveStatus status) {
  switch (status) {
    case SolveStatus::Solved:
    case SolveStatus::Unique:
    case SolveStatus::Multiple:
    case SolveStatus::Found:
      return 0;
    case SolveStatus::Unreadable:
      return 2;
    // None, Conflict, Invalid and Aborted end here.
    default:
      return 1;
  }
}

// When the text is refused, on and count keep their values; "off" leaves count alone too.
bool ParseLineCountSetting(const std::string& text, bool& on, std::uint8_t& count) {
  if (text == "off") {
    on = false;
    return true;
  }
  const size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  // Refuses empty text and a lone sign. At most 18 digits are allowed, which always fit a long
  // long, so std::stoll below cannot throw for range.
  if (text.size() == sign || text.size() - sign > 18) return false;
  for (size_t i = sign; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  const long long value = std::stoll(text);
  on = true;
  // Out-of-range numbers are clamped, not refused: "-5" gives 1, and "300" gives kMaxCount.
  // Clamping comes before the cast, which would otherwise wrap 300 to 44.
  count = static_cast<std::uint8_t>(value < 1 ? 1 : value > kMaxCount ? kMaxCount : value);
  return true;
}

SolveReport SolvePuzzleFile(const std::string& path, const SolveOptions& options,
                            SolveListener& listener) {
  const auto loaded = ReadPuzzleFile(path);
  if (loaded) return SolveLoadedPuzzle(path, loaded.value(), options, listener);
  SolveReport report;
  report.File = path;
  report.Status = SolveStatus::Unreadable;
  report.Message = loaded.error().Message;
  return report;
}

std::vector<std::pair<int, int>> DifferingCells(const ByteGrid& a, const ByteGrid& b) {
  std::vector<std::pair<int, int>> cells;
  // Only the area both pictures share is compared, so cells outside the smaller one are not
  // reported.
  for (int r = 0; r < MatrixRows(a) && r < MatrixRows(b); ++r)
    for (int c = 0; c < MatrixCols(a) && c < MatrixCols(b); ++c)
      if (a[r][c] != b[r][c]) cells.emplace_back(r, c);
  return cells;
}

namespace {
// The build of F9 on a puzzle whose clues were taken in, through the
// scripted host.
void RunExactBuild(Puzzle& puzzle, const SolveOptions& options, SolveListener& listener,
                   SolveReport& report) {
  // A copy, so that setting PaintingDegree does not reach the caller's options.
  Settings settings = options.Algorithm;
  settings.PaintingDegree = 3;
  SolverFlags flags;
  flags.TraceMode = options.Trace;
  flags.LineCacheBytes = options.LineCacheBytes;
  // The host refers to the same puzzle the build changes, which is how it finds the current
  // picture when a solution is announced. Its clock starts here.
  ScriptedHost host(puzzle, options.MaxSolutions, listener);
  const BuildOutcome outcome = RunBuild(puzzle, settings, flags, host);
  report.Message = outcome.Message;
  report.TimeMs = outcome.TotalMs;
  report.LinesAnalysed = outcome.LinesAnalysed;
  report.Picture = puzzle.Picture;
  // No result means that the build ended without a deduction outcome; the message and picture
  // copied above still stand.
  if (!outcome.Result) {
    report.Status = SolveStatus::Invalid;
    return;
  }
  switch (*outcome.Result) {
    case DeductionResult::Solved:
      report.Status = SolveStatus::Solved;
      report.SolutionCount = 1;
      // A solved build is delivered here as solution 1; in the Stalled case the host has already
      // passed its solutions on and counted them.
      listener.OnSolution(1, puzzle.Picture);
      break;
    case DeductionResult::Stalled:
      report.Status = StatusOfSearch(host);
      report.SolutionCount = host.SolutionCount();
      break;
    case DeductionResult::Conflict:
      report.Status = SolveStatus::Conflict;
      report.ConflictIsRow = outcome.ConflictIsRow;
      report.ConflictLine = outcome.ConflictLine;
      report.ConflictClue = outcome.ConflictClue;
      break;
    case DeductionResult::Aborted:
      report.Status = SolveStatus::Aborted;
      break;
  }
}
}  // namespace

SolveReport SolveLoadedPuzzle(const std::string& file, const LoadedPuzzle& loaded,
                              const SolveOptions& givenOptions, SolveListener& givenListener) {
  SolveOptions options = givenOptions;
  // Two solutions are enough to show that a puzzle is not unique, so a check looks no further. The
  // change is made on a copy of the caller's options.
  if (options.Check) options.MaxSolutions = 2;
  FirstTwoKeeper listener(givenListener);
  SolveReport report;
  report.File = file;

  // What "Открыть" leaves: a fresh record with the file's puzzle in it and
  // the reader's texts in the clue grids, which the build reads back.
  Puzzle puzzle;
  InitStartupPuzzle(puzzle, kDefaultRowCount, kDefaultColCount, kDefaultColumnClueDepth,
                    kDefaultRowClueDepth);
  ApplyLoadedPuzzle(puzzle, loaded);
  // The callbacks take the column first, while CellText takes the row first, hence the swapped
  // arguments.
  const auto rowText = [&](int col, int row) { return CellText(loaded.Texts.Rows, row, col); };
  const auto colText = [&](int col, int row) { return CellText(loaded.Texts.Cols, row, col); };
  // Texts the host would pass on while clues are taken in are dropped, so the caller's listener
  // sees only what the solving itself produces.
  DiscardingListener noTrace;
  ScriptedHost intakeHost(puzzle, options.MaxSolutions, noTrace);
  // Must come before either engine, since both work from the clues stored in the puzzle. On
  // refusal the counts and the time stay zero.
  if (!IntakeClueTexts(puzzle, rowText, colText, intakeHost)) {
    report.Status = SolveStatus::Invalid;
    report.Message = BadDataMessage();
    report.Picture = puzzle.Picture;
    return report;
  }

  if (options.Check || options.Engine == SolveEngine::Fast) {
    SolveWithFastEngine(puzzle, options, listener, report);
  } else {
    RunExactBuild(puzzle, options, listener, report);
  }
  // Fewer than two kept solutions leave the list empty, since there is nothing to compare.
  if (options.Check && listener.Solutions.size() == 2)
    report.DifferingCells = DifferingCells(listener.Solutions[0], listener.Solutions[1]);
  return report;
}
