/*
 * Checks the clue record and turns it into the compact tables the solver works on.
 * RecordIsWellFormed and FindBadClueColor look at the raw puzzle and must pass first, because
 * later steps index by its counts and colours. PrepareWorkingState then runs the rest in a fixed
 * order: the empty line check and the same-colour flags need the compacted clues, and the fit
 * check needs both clues and flags.
 */
#include "solver/ClueTables.h"

#include "solver/PriorityOrder.h"
#include "solver/SolverMessages.h"

namespace {
// Compares each row's length, so a ragged matrix fails too. With no rows there is nothing more to
// compare and `cols` does not matter.
bool HasShape(const ByteGrid& m, int rows, int cols) {
  if (MatrixRows(m) != rows) return false;
  for (const ByteRow& row : m)
    if (static_cast<int>(row.size()) != cols) return false;
  return true;
}

// Clue cells of line `line`: a row reads RowNumbers[line][k], a column
// ColNumbers[k][line].
template <typename Visit>
void ForEachClueCell(const Puzzle& puzzle, LineKind kind, int line, Visit visit) {
  if (kind == LineKind::Row) {
    for (int k = 0; k < puzzle.RowClueDepth; ++k)
      visit(puzzle.RowNumbers[line][k], puzzle.RowColors[line][k]);
  } else {
    for (int k = 0; k < puzzle.ColumnClueDepth; ++k)
      visit(puzzle.ColNumbers[k][line], puzzle.ColColors[k][line]);
  }
}
}  // namespace

bool RecordIsWellFormed(const Puzzle& puzzle) {
  for (int count : {puzzle.RowCount, puzzle.ColCount, puzzle.ColumnClueDepth, puzzle.RowClueDepth})
    if (count > kMaxCount) return false;
  // Clues and cells are later indexed by the counts alone, so all five matrices must match them
  // exactly.
  return HasShape(puzzle.RowNumbers, puzzle.RowCount, puzzle.RowClueDepth) &&
         HasShape(puzzle.RowColors, puzzle.RowCount, puzzle.RowClueDepth) &&
         HasShape(puzzle.ColNumbers, puzzle.ColumnClueDepth, puzzle.ColCount) &&
         HasShape(puzzle.ColColors, puzzle.ColumnClueDepth, puzzle.ColCount) &&
         HasShape(puzzle.Picture, puzzle.RowCount, puzzle.ColCount);
}

std::optional<std::string> FindBadClueColor(const Puzzle& puzzle) {
  for (LineKind kind : {LineKind::Row, LineKind::Column}) {
    const int lines = kind == LineKind::Row ? puzzle.RowCount : puzzle.ColCount;
    for (int line = 0; line < lines; ++line) {
      // Counts non-empty cells only: in 0, 3, 0, 5 the 5 is clue 1, the same index it gets in
      // CompactClues.
      int clue = 0;
      std::optional<int> bad;
      ForEachClueCell(puzzle, kind, line, [&](std::uint8_t number, std::uint8_t color) {
        // The walk cannot be stopped from here, so once a bad clue is found the remaining cells
        // are passed over.
        if (number == 0 || bad) return;
        if (color == 0 || color >= puzzle.ColorCount) bad = clue;
        ++clue;
      });
      if (bad) return BadClueColorMessage(kind == LineKind::Row, line, *bad);
    }
  }
  return std::nullopt;
}

void CompactClues(SolverState& s) {
  const Puzzle& puzzle = s.puzzle;
  for (LineKind kind : {LineKind::Row, LineKind::Column}) {
    const bool isRow = kind == LineKind::Row;
    const int lines = isRow ? puzzle.RowCount : puzzle.ColCount;
    ByteGrid& clues = isRow ? s.RowClues : s.ColClues;
    ByteGrid& colors = isRow ? s.RowClueColors : s.ColClueColors;
    LineBytes& count = isRow ? s.RowClueCount : s.ColClueCount;
    LineBytes& sum = isRow ? s.RowClueSum : s.ColClueSum;
    // The lists are rebuilt from nothing, so a repeated call does not append to old clues. Counts
    // and sums are cleared just for the lines in use.
    clues.assign(static_cast<std::size_t>(lines), ByteRow{});
    colors.assign(static_cast<std::size_t>(lines), ByteRow{});
    for (int line = 0; line < lines; ++line) {
      count[line] = 0;
      sum[line] = 0;
      ForEachClueCell(puzzle, kind, line, [&](std::uint8_t number, std::uint8_t color) {
        // Zeros may stand anywhere in the line: 0, 2, 0, 4 becomes 2, 4 with count 2 and sum 6.
        if (number == 0) return;
        clues[line].push_back(number);
        colors[line].push_back(color);
        // Kept as a byte like every counter; the fit check sums in full width.
        sum[line] = static_cast<std::uint8_t>(sum[line] + number);
        ++count[line];
      });
    }
  }
}

std::optional<std::string> FindEmptyLine(const SolverState& s) {
  for (int r = 0; r < s.puzzle.RowCount; ++r)
    if (s.RowClueCount[r] == 0) return EmptyLineMessage(true, r);
  for (int c = 0; c < s.puzzle.ColCount; ++c)
    if (s.ColClueCount[c] == 0) return EmptyLineMessage(false, c);
  return std::nullopt;
}

void FillSameColorFlags(SolverState& s) {
  for (bool isRow : {true, false}) {
    const ByteGrid& colors = isRow ? s.RowClueColors : s.ColClueColors;
    ByteGrid& same = isRow ? s.RowSameColor : s.ColSameColor;
    same.assign(colors.size(), ByteRow{});
    for (std::size_t line = 0; line < colors.size(); ++line) {
      // Clue 0 has no clue before it, so its flag stays 0 and the comparison starts at clue 1.
      same[line].assign(colors[line].size(), 0);
      for (std::size_t k = 1; k < colors[line].size(); ++k)
        same[line][k] = colors[line][k] == colors[line][k - 1] ? 1 : 0;
    }
  }
}

int MinimalLength(const SolverState& s, LineKind kind, int line) {
  const bool isRow = kind == LineKind::Row;
  const ByteRow& clues = (isRow ? s.RowClues : s.ColClues)[line];
  const ByteRow& same = (isRow ? s.RowSameColor : s.ColSameColor)[line];
  int cells = 0;
  // Each flag adds one gap cell: numbers 3, 2, 4 in colours 1, 1, 2 need 3 + (2 + 1) + 4 = 10
  // cells. The int total does not wrap as the byte sums can.
  for (std::size_t k = 0; k < clues.size(); ++k) cells += clues[k] + same[k];
  return cells;
}

std::optional<std::string> FindOverfullLine(const SolverState& s) {
  // A row is as long as there are columns, and a column as there are rows. Clues that fill the
  // line exactly still pass.
  for (int r = 0; r < s.puzzle.RowCount; ++r)
    if (MinimalLength(s, LineKind::Row, r) > s.puzzle.ColCount) return OverfullLineMessage(true, r);
  for (int c = 0; c < s.puzzle.ColCount; ++c)
    if (MinimalLength(s, LineKind::Column, c) > s.puzzle.RowCount)
      return OverfullLineMessage(false, c);
  return std::nullopt;
}

std::optional<std::string> PrepareWorkingState(SolverState& s) {
  CompactClues(s);
  if (auto message = FindEmptyLine(s)) return message;
  FillSameColorFlags(s);
  if (auto message = FindOverfullLine(s)) return message;
  ComputePriorityOrders(s);
  // ShowBuildTime adds to this total at each exit of the engine, so a new build has to start it at
  // zero.
  s.BuildTime = BuildDuration{};
  s.VariantCount = 0;
  CreateWorkingLists(s);
  return std::nullopt;
}
