// Builds every puzzle a reader accepts, as "Построить" does, within a budget
// of examined lines, and checks each picture the host is shown against the
// clues: cells the deduction decided never change and hold in every
// solution, every solution gives exactly the clues, and a puzzle whose file
// carries a matching goal picture is never called contradictory.
#include <algorithm>
#include <optional>
#include <string>

#include "FuzzChecks.h"
#include "io/PuzzleDraft.h"
#include "io/PuzzleFormats.h"
#include "solver/Build.h"
#include "solver/SolverMessages.h"

namespace {

constexpr int kLineBudget = 4000;
constexpr int kMaxSolutions = 4;

bool SameClues(const ClueLine& a, const ClueLine& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Number != b[i].Number || a[i].Color != b[i].Color) return false;
  return true;
}

// The clues of the puzzle, line by line, without the empty cells.
std::vector<ClueLine> RowClues(const Puzzle& p) {
  std::vector<ClueLine> lines(p.RowCount);
  for (int r = 0; r < p.RowCount; ++r)
    for (int k = 0; k < p.RowClueDepth; ++k)
      if (p.RowNumbers[r][k]) lines[r].push_back({p.RowNumbers[r][k], p.RowColors[r][k]});
  return lines;
}
std::vector<ClueLine> ColClues(const Puzzle& p) {
  std::vector<ClueLine> lines(p.ColCount);
  for (int c = 0; c < p.ColCount; ++c)
    for (int k = 0; k < p.ColumnClueDepth; ++k)
      if (p.ColNumbers[k][c]) lines[c].push_back({p.ColNumbers[k][c], p.ColColors[k][c]});
  return lines;
}

bool GivesClues(const ByteGrid& picture, const std::vector<ClueLine>& rows,
                const std::vector<ClueLine>& cols) {
  const auto pictureRows = CluesOfRows(picture);
  const auto pictureCols = CluesOfCols(picture);
  if (pictureRows.size() != rows.size() || pictureCols.size() != cols.size()) return false;
  for (size_t i = 0; i < rows.size(); ++i)
    if (!SameClues(pictureRows[i], rows[i])) return false;
  for (size_t i = 0; i < cols.size(); ++i)
    if (!SameClues(pictureCols[i], cols[i])) return false;
  return true;
}

// Every cell decided in `decided` has the same value in `picture`.
void RequireAgrees(const ByteGrid& decided, const ByteGrid& picture) {
  for (size_t r = 0; r < decided.size(); ++r)
    for (size_t c = 0; c < decided[r].size(); ++c)
      if (decided[r][c] != kUndetermined) Require(picture[r][c] == decided[r][c]);
}

class CheckingHost : public SolverHost {
 public:
  CheckingHost(const Puzzle& puzzle, const std::optional<ByteGrid>& goal)
      : puzzle_(puzzle), goal_(goal), rows_(RowClues(puzzle)), cols_(ColClues(puzzle)) {}

  void PaintCellDirect(int row, int col, std::uint8_t) override {
    Require(row >= 0 && row < puzzle_.RowCount && col >= 0 && col < puzzle_.ColCount);
  }
  void RepaintPicture() override { Shown(); }
  void BlankUndetermined() override {}
  void SetStatusText(int, const std::string&) override {}
  bool Confirm(const std::string& text) override {
    if (text == NextVariantQuestion()) {
      CheckSolution(puzzle_.Picture);
      return ++solutions_ < kMaxSolutions;
    }
    Shown();
    if (++lines_ < kLineBudget) return true;
    budgetSpent_ = true;
    return false;
  }
  void ShowMessage(const std::string&) override {}
  void ProcessMessages() override {}
  void SetSearchControls(bool searching) override {
    if (searching) searching_ = true;
  }
  std::uint32_t NowMs() override { return 0; }

  void CheckSolution(const ByteGrid& picture) const {
    for (const ByteRow& row : picture)
      for (std::uint8_t v : row) Require(v != kUndetermined && v < puzzle_.ColorCount);
    Require(GivesClues(picture, rows_, cols_));
    if (deduced_) RequireAgrees(*deduced_, picture);
  }
  bool BudgetSpent() const { return budgetSpent_; }
  int Solutions() const { return solutions_; }

 private:
  // A picture shown while the deduction alone runs: what it decided stays,
  // and holds in the goal when the goal fits the clues.
  void Shown() {
    if (searching_) return;
    if (deduced_) RequireAgrees(*deduced_, puzzle_.Picture);
    deduced_ = puzzle_.Picture;
    if (goal_) RequireAgrees(*deduced_, *goal_);
  }

  const Puzzle& puzzle_;
  const std::optional<ByteGrid>& goal_;
  std::vector<ClueLine> rows_, cols_;
  std::optional<ByteGrid> deduced_;
  bool searching_ = false;
  bool budgetSpent_ = false;
  int lines_ = 0;
  int solutions_ = 0;
};

const PuzzleFormat kFormats[] = {PuzzleFormat::Tsn, PuzzleFormat::Cwd, PuzzleFormat::WebpbnXml,
                                 PuzzleFormat::Non, PuzzleFormat::OlsakG};

}  // namespace

// The first byte chooses the reader and how the build paints; the rest is
// the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const PuzzleFormat format = kFormats[data[0] % 5];
  auto read = ReadPuzzle(Bytes(data + 1, data + size), format);
  if (!read.ok()) return 0;
  const LoadedPuzzle& loaded = read.value();
  CheckLoadedPuzzle(loaded, format != PuzzleFormat::Tsn);
  Puzzle puzzle = loaded.puzzle;

  // A goal counts only where it gives exactly the file's clues.
  std::optional<ByteGrid> goal;
  if (loaded.Goal && GivesClues(*loaded.Goal, RowClues(puzzle), ColClues(puzzle)))
    goal = loaded.Goal;

  Settings settings;
  settings.PaintingDegree = static_cast<std::uint8_t>((data[0] / 5) % 4);
  settings.MinOn = data[0] & 0x40;
  settings.MaxOn = data[0] & 0x80;
  SolverFlags flags;
  flags.TraceMode = true;
  CheckingHost host(puzzle, goal);
  const BuildOutcome outcome = RunBuild(puzzle, settings, flags, host);
  if (!outcome.Result) return 0;
  switch (*outcome.Result) {
    case DeductionResult::Solved:
      host.CheckSolution(puzzle.Picture);
      break;
    case DeductionResult::Conflict:
      Require(!goal);
      break;
    case DeductionResult::Stalled:
      // A search that ran out found the goal on its way.
      if (goal && !host.BudgetSpent()) Require(host.Solutions() > 0);
      break;
    case DeductionResult::Aborted:
      Require(host.BudgetSpent());
      break;
  }
  return 0;
}
