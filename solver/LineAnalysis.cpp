#include "solver/LineAnalysis.h"

#include <algorithm>
#include <array>

#include "solver/LineAnalysisSteps.h"
#include "solver/LinePlacements.h"

LineView MakeLineView(SolverState& s, LineKind kind, int index) {
  LineView line;
  line.State = &s;
  line.IsRow = kind == LineKind::Row;
  line.Index = index;
  line.Length = line.IsRow ? s.puzzle.ColCount : s.puzzle.RowCount;
  line.ClueCount = (line.IsRow ? s.RowClueCount : s.ColClueCount)[index];
  line.Numbers = (line.IsRow ? s.RowClues : s.ColClues)[index].data();
  line.Colors = (line.IsRow ? s.RowClueColors : s.ColClueColors)[index].data();
  line.SameColor = (line.IsRow ? s.RowSameColor : s.ColSameColor)[index].data();
  line.Twins = (line.IsRow ? s.RowTwin : s.ColTwin)[index].data();
  line.Kind = kind;
  line.CrossAllowed = &(line.IsRow ? s.ColSpansOfRow : s.RowSpansOfCol)[index];
  line.CrossDirty = line.IsRow ? &s.ColDirty : &s.RowDirty;
  line.Redraw = line.IsRow ? &s.RowRedraw : &s.ColRedraw;
  return line;
}

void CollectCellMasks(SolverState& s, const LineView& line) {
  const int n = line.Length;
  const int colors = s.puzzle.ColorCount;
  LineMasks& masks = s.Masks;
  // The cells in one array first: a column's cells lie in as many rows.
  std::array<std::uint8_t, kLineSlots> cells;
  if (line.IsRow) {
    const ByteRow& row = s.puzzle.Picture[line.Index];
    std::copy(row.begin(), row.begin() + n, cells.begin());
  } else {
    for (int p = 0; p < n; ++p) cells[p] = s.puzzle.Picture[p][line.Index];
  }
  // Built as 64-bit halves, which cost one instruction per cell each.
  std::array<std::uint64_t, kLineSlots> known[2];
  std::uint64_t undetermined[2] = {0, 0};
  for (int half = 0; half < 2; ++half) {
    std::fill(known[half].begin(), known[half].begin() + colors, 0);
    for (int p = 64 * half; p < n && p < 64 * half + 64; ++p) {
      const std::uint64_t bit = std::uint64_t{1} << (p - 64 * half);
      const int cell = cells[p];
      if (cell < colors)
        known[half][cell] |= bit;
      else if (cell == kUndetermined)
        undetermined[half] |= bit;
    }
  }
  const auto join = [](std::uint64_t low, std::uint64_t high) {
    return LineMask{high} << 64 | low;
  };
  masks.Coloured = 0;
  for (int c = 0; c < colors; ++c) {
    masks.Known[c] = join(known[0][c], known[1][c]);
    if (c >= 1) masks.Coloured |= masks.Known[c];
  }
  masks.Undetermined = join(undetermined[0], undetermined[1]);
  for (int c = 1; c < colors; ++c) masks.Crossing[c] = (*line.CrossAllowed)[c];
}

void CollectStarts(SolverState& s, const LineView& line) {
  LineMasks& masks = s.Masks;
  for (int m = 0; m < line.ClueCount; ++m) {
    if (line.Twins[m] != -1) {
      masks.Starts[m] = masks.Starts[line.Twins[m]];
      continue;
    }
    const int length = line.Numbers[m];
    const LineMask own = masks.Known[line.Colors[m]];
    // A start is forbidden when the cell just after or just before the
    // footprint holds the clue's colour: the block would merge with it.
    masks.Starts[m] =
        RunStarts(masks.Crossing[line.Colors[m]], length) & ~(own >> length) & ~(own << 1);
  }
}

void CollectLineMasks(SolverState& s, const LineView& line) {
  CollectCellMasks(s, line);
  CollectStarts(s, line);
}

namespace {
// Writes what every placement agrees on, and marks every crossing line whose
// view of this line changed: a newly decided cell, or an undetermined cell
// where a colour the crossing line still allows can no longer be reached.
int WriteBack(SolverState& s, const LineView& line) {
  const int colors = s.puzzle.ColorCount;
  const LineMasks& masks = s.Masks;
  LineMask marked = 0;
  for (int c = 0; c < colors; ++c) {
    marked |= masks.Certain[c] & ~masks.Known[c];
    if (c >= 1) marked |= masks.Crossing[c] & ~masks.Reach[c] & masks.Undetermined;
    ForEachRun(masks.Certain[c] & ~masks.Known[c], [&](int start, int stop) {
      for (int p = start; p < stop; ++p) line.SetCell(p, static_cast<std::uint8_t>(c));
    });
    SetAllowed(s, line.Kind, line.Index, c, c >= 1 ? masks.Reach[c] : 0);
  }
  (*line.Redraw)[line.Index] = true;
  ForEachRun(marked, [&](int start, int stop) {
    for (int p = start; p < stop; ++p) (*line.CrossDirty)[p] = true;
  });
  return BitCount(marked);
}

// The analysis proper, from the cell masks to Masks.Certain and Reach.
LineResult PlaceClues(SolverState& s, const LineView& line) {
  CollectStarts(s, line);
  LineResult result;
  for (int m = 0; m < line.ClueCount; ++m)
    if (!s.Masks.Starts[m]) {
      result.Conflict = true;
      result.ConflictClue = static_cast<std::uint8_t>(m);
      return result;
    }
  if (!SettlePlacements(s, line)) {
    result.Conflict = true;
    result.ConflictClue = kNoClue;
  }
  return result;
}
}  // namespace

LineResult AnalyzeLine(SolverState& s, LineKind kind, int index) {
  ++s.LinesAnalysed;
  const LineView line = MakeLineView(s, kind, index);
  CollectCellMasks(s, line);

  LineResult result;
  const LineResultCache::Answer cached =
      s.LineCache.Find(kind == LineKind::Row ? index : kLineSlots + index, s.Masks);
  if (cached.Hit) {
    result.Conflict = cached.Conflict;
    result.ConflictClue = cached.ConflictClue;
  } else {
    result = PlaceClues(s, line);
    s.LineCache.Store(s.Masks, result.Conflict, result.ConflictClue);
  }
  if (!result.Conflict) result.LineMarks = WriteBack(s, line);
  return result;
}
