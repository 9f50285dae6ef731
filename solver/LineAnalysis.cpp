#include "solver/LineAnalysis.h"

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
  for (int c = 0; c < colors; ++c) masks.Known[c] = 0;
  masks.Undetermined = 0;
  for (int p = 0; p < n; ++p) {
    const int cell = line.Cell(p);
    if (cell < colors)
      masks.Known[cell] |= kOneBit << p;
    else if (cell == kUndetermined)
      masks.Undetermined |= kOneBit << p;
  }
  for (int c = 1; c < colors; ++c) masks.Crossing[c] = (*line.CrossAllowed)[c];
  masks.Coloured = 0;
  for (int c = 1; c < colors; ++c) masks.Coloured |= masks.Known[c];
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
