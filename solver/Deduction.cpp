/*
 * Decides cells by alternating passes over rows and columns until no line is dirty. Analysing a
 * line marks the crossing lines it affects, and those are the work of the next pass. A budget,
 * derived from the marks of one pass, caps how many lines the next one examines. Dirty flags,
 * redraw flags and picture live in the shared state, so a run after SetCellForSearch continues
 * from the guessed cell.
 */
#include "solver/Deduction.h"

#include <algorithm>
#include <optional>

#include "solver/BuildTime.h"
#include "solver/LineAnalysis.h"
#include "solver/SolverMessages.h"

namespace {
// Searches from the front of the priority order on each call, so the result is the foremost dirty
// line, or -1 when none is left.
int FirstDirtyLine(const LineBytes& order, const LineFlags& dirty, int lines) {
  for (int i = 0; i < lines; ++i)
    if (dirty[order[i]]) return order[i];
  return -1;
}

void LimitBudget(const Settings& settings, int& budget) {
  // The minimum comes last and wins if the two limits contradict each other. It may exceed the
  // number of lines; the pass then ends when it runs out of dirty ones.
  if (settings.MaxOn && budget > settings.MaxNmb) budget = settings.MaxNmb;
  if (settings.MinOn && budget < settings.MinNmb) budget = settings.MinNmb;
}

// One pass over the lines of one direction, examining up to `budget` dirty
// lines. Returns a result only when the run must end; otherwise sets budget
// to what the busiest line of the pass marked, within 1 .. crossing lines.
std::optional<DeductionResult> RunPass(SolverState& s, LineKind kind, int& budget,
                                       std::uint32_t startMs) {
  const bool isRow = kind == LineKind::Row;
  const int lines = isRow ? s.puzzle.RowCount : s.puzzle.ColCount;
  const int crossing = isRow ? s.puzzle.ColCount : s.puzzle.RowCount;
  const LineBytes& order = isRow ? s.RowOrder : s.ColOrder;
  LineFlags& dirty = isRow ? s.RowDirty : s.ColDirty;
  int peak = 0;
  for (int repetition = 0; repetition < budget; ++repetition) {
    const int line = FirstDirtyLine(order, dirty, lines);
    // Lines of this direction mark only crossing lines, so none can become
    // dirty during the pass: the remaining repetitions would find nothing.
    if (line < 0) break;
    // Cleared before the analysis, so after a conflict or a cancelled trace this line no longer
    // counts as dirty.
    dirty[line] = false;
    const LineResult result = AnalyzeLine(s, kind, line);
    if (result.Conflict) {
      // The clue is kNoClue when every clue has a possible start by itself but they cannot all be
      // placed together.
      s.ConflictIsRow = isRow;
      s.ConflictLine = static_cast<std::uint8_t>(line);
      s.ConflictClue = result.ConflictClue;
      ShowBuildTime(s, startMs);
      return DeductionResult::Conflict;
    }
    // The largest count, not the sum: lines marking 3, 7 and 0 crossing lines give a budget of 7.
    peak = std::max(peak, result.LineMarks);
    if (s.settings.PaintingDegree == 0 && result.LineMarks > 0) RedrawChanged(s);
    // Asked after the line's result was written back, so cancelling keeps what it deduced.
    if (s.Flags.TraceMode && !s.Host.Confirm(TraceLineMessage(isRow, line))) {
      ShowBuildTime(s, startMs);
      return DeductionResult::Aborted;
    }
  }
  // Without the floor of 1, a pass that marked nothing would leave the next one no line to
  // examine, even with dirty lines waiting.
  budget = std::min(peak == 0 ? 1 : peak, crossing);
  return std::nullopt;
}

bool AnyDirty(const SolverState& s) {
  return std::find(s.RowDirty.begin(), s.RowDirty.end(), true) != s.RowDirty.end() ||
         std::find(s.ColDirty.begin(), s.ColDirty.end(), true) != s.ColDirty.end();
}

bool AnyUndetermined(const Puzzle& puzzle) {
  for (const ByteRow& row : puzzle.Picture)
    if (std::find(row.begin(), row.end(), kUndetermined) != row.end()) return true;
  return false;
}
}  // namespace

DeductionResult RunDeduction(SolverState& s) {
  const std::uint32_t startMs = s.Host.NowMs();
  const std::uint8_t painting = s.settings.PaintingDegree;
  // The first pass examines one row; if that row marks 12 columns, up to 12 are examined next,
  // unless the settings limit it.
  int budget = 1;
  for (;;) {
    if (auto end = RunPass(s, LineKind::Row, budget, startMs)) return *end;
    if (painting == 1) RedrawChanged(s);
    LimitBudget(s.settings, budget);

    if (auto end = RunPass(s, LineKind::Column, budget, startMs)) return *end;
    // Covers both directions, since a small budget can leave lines of either kind unexamined.
    const bool dirty = AnyDirty(s);
    if (painting == 1 || painting == 2) RedrawChanged(s);
    LimitBudget(s.settings, budget);
    if (!dirty) break;
  }
  // No dirty line means only that single lines yield nothing more; an undecided cell makes that a
  // stall.
  const bool stalled = AnyUndetermined(s.puzzle);
  ShowBuildTime(s, startMs);
  return stalled ? DeductionResult::Stalled : DeductionResult::Solved;
}

void RedrawChanged(SolverState& s) {
  s.Host.PaintLinesDirect(s.RowRedraw, s.ColRedraw, s.puzzle.Picture);
  std::fill(s.RowRedraw.begin(), s.RowRedraw.end(), 0);
  std::fill(s.ColRedraw.begin(), s.ColRedraw.end(), 0);
  s.Host.ShowPainting();
}

void SetCellForSearch(SolverState& s, int row, int col, std::uint8_t color) {
  s.puzzle.Picture[row][col] = color;
  s.RowDirty[row] = true;
  s.ColDirty[col] = true;
  // A row's analysis takes its limits from the column side, so this keeps other colours out of the
  // cell. A guess of 0 removes the position from every list, as no x equals it.
  for (int x = 1; x < s.puzzle.ColorCount; ++x)
    if (x != color) SetAllowed(s, LineKind::Column, col, x, s.ColSpans[col][x] & ~(kOneBit << row));
}

bool IsColorPossible(const SolverState& s, int row, int col, std::uint8_t color) {
  // Tested first because the colour indexes the span lists below.
  if (color >= s.puzzle.ColorCount) return false;
  return HasBit(s.RowSpans[row][color], col) && HasBit(s.ColSpans[col][color], row);
}
