#include "solver/ClueTables.h"

#include "solver/PriorityOrder.h"
#include "solver/SolverMessages.h"

namespace {
bool HasShape(const parr2& m, int rows, int cols) {
  if (MatrixRows(m) != rows) return false;
  for (const parr1& row : m)
    if (static_cast<int>(row.size()) != cols) return false;
  return true;
}

// Clue cells of line `line`: a row reads RowNumbers[line][k], a column
// ColNumbers[k][line].
template <typename Visit>
void ForEachClueCell(const TJP& jp, TLineKind kind, int line, Visit visit) {
  if (kind == TLineKind::Row) {
    for (int k = 0; k < jp.DColCount; ++k) visit(jp.RowNumbers[line][k], jp.RowColors[line][k]);
  } else {
    for (int k = 0; k < jp.DRowCount; ++k) visit(jp.ColNumbers[k][line], jp.ColColors[k][line]);
  }
}
}  // namespace

bool RecordIsWellFormed(const TJP& jp) {
  for (int count : {jp.RowCount, jp.ColCount, jp.DRowCount, jp.DColCount})
    if (count > kMaxCount) return false;
  return HasShape(jp.RowNumbers, jp.RowCount, jp.DColCount) &&
         HasShape(jp.RowColors, jp.RowCount, jp.DColCount) &&
         HasShape(jp.ColNumbers, jp.DRowCount, jp.ColCount) &&
         HasShape(jp.ColColors, jp.DRowCount, jp.ColCount) &&
         HasShape(jp.Picture, jp.RowCount, jp.ColCount);
}

std::optional<std::string> FindBadClueColor(const TJP& jp) {
  for (TLineKind kind : {TLineKind::Row, TLineKind::Column}) {
    const int lines = kind == TLineKind::Row ? jp.RowCount : jp.ColCount;
    for (int line = 0; line < lines; ++line) {
      int clue = 0;
      std::optional<int> bad;
      ForEachClueCell(jp, kind, line, [&](std::uint8_t number, std::uint8_t color) {
        if (number == 0 || bad) return;
        if (color == 0 || color >= jp.ColorCount) bad = clue;
        ++clue;
      });
      if (bad) return BadClueColorMessage(kind == TLineKind::Row, line, *bad);
    }
  }
  return std::nullopt;
}

void CompactClues(TSolverState& s) {
  const TJP& jp = s.Jp;
  for (TLineKind kind : {TLineKind::Row, TLineKind::Column}) {
    const bool isRow = kind == TLineKind::Row;
    const int lines = isRow ? jp.RowCount : jp.ColCount;
    parr2& clues = isRow ? s.RowClues : s.ColClues;
    parr2& colors = isRow ? s.RowClueColors : s.ColClueColors;
    TLineBytes& count = isRow ? s.RowClueCount : s.ColClueCount;
    TLineBytes& sum = isRow ? s.RowClueSum : s.ColClueSum;
    clues.assign(static_cast<std::size_t>(lines), parr1{});
    colors.assign(static_cast<std::size_t>(lines), parr1{});
    for (int line = 0; line < lines; ++line) {
      count[line] = 0;
      sum[line] = 0;
      ForEachClueCell(jp, kind, line, [&](std::uint8_t number, std::uint8_t color) {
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

std::optional<std::string> FindEmptyLine(const TSolverState& s) {
  for (int r = 0; r < s.Jp.RowCount; ++r)
    if (s.RowClueCount[r] == 0) return EmptyLineMessage(true, r);
  for (int c = 0; c < s.Jp.ColCount; ++c)
    if (s.ColClueCount[c] == 0) return EmptyLineMessage(false, c);
  return std::nullopt;
}

void FillSameColorFlags(TSolverState& s) {
  for (bool isRow : {true, false}) {
    const parr2& colors = isRow ? s.RowClueColors : s.ColClueColors;
    parr2& same = isRow ? s.RowSameColor : s.ColSameColor;
    same.assign(colors.size(), parr1{});
    for (std::size_t line = 0; line < colors.size(); ++line) {
      same[line].assign(colors[line].size(), 0);
      for (std::size_t k = 1; k < colors[line].size(); ++k)
        same[line][k] = colors[line][k] == colors[line][k - 1] ? 1 : 0;
    }
  }
}

int MinimalLength(const TSolverState& s, TLineKind kind, int line) {
  const bool isRow = kind == TLineKind::Row;
  const parr1& clues = (isRow ? s.RowClues : s.ColClues)[line];
  const parr1& same = (isRow ? s.RowSameColor : s.ColSameColor)[line];
  int cells = 0;
  for (std::size_t k = 0; k < clues.size(); ++k) cells += clues[k] + same[k];
  return cells;
}

std::optional<std::string> FindOverfullLine(const TSolverState& s) {
  for (int r = 0; r < s.Jp.RowCount; ++r)
    if (MinimalLength(s, TLineKind::Row, r) > s.Jp.ColCount) return OverfullLineMessage(true, r);
  for (int c = 0; c < s.Jp.ColCount; ++c)
    if (MinimalLength(s, TLineKind::Column, c) > s.Jp.RowCount)
      return OverfullLineMessage(false, c);
  return std::nullopt;
}

std::optional<std::string> PrepareWorkingState(TSolverState& s) {
  CompactClues(s);
  if (auto message = FindEmptyLine(s)) return message;
  FillSameColorFlags(s);
  if (auto message = FindOverfullLine(s)) return message;
  ComputePriorityOrders(s);
  s.BuildTime = TBuildTime{};
  s.VariantCount = 0;
  CreateWorkingLists(s);
  return std::nullopt;
}
