#include "solver/SolverState.h"

#include "solver/Workspace.h"

SolverState::SolverState(Puzzle& puzzle, const Settings& settings, SolverFlags& flags,
                         SolverHost& host)
    : puzzle(puzzle), settings(settings), Flags(flags), Host(host) {}

SolverState::~SolverState() { ReleaseWorkingState(*this); }

namespace {
// The twin of clue m is the first earlier clue with its number and colour, so
// the analysis can copy its start ranges instead of computing them again.
TwinMatrix FindTwins(const LineBytes& counts, const ByteGrid& clues, const ByteGrid& colors,
                     int lines) {
  TwinMatrix twins(static_cast<std::size_t>(lines));
  for (int line = 0; line < lines; ++line) {
    const int k = counts[line];
    twins[line].assign(static_cast<std::size_t>(k), -1);
    for (int m = 1; m < k; ++m)
      for (int earlier = 0; earlier < m; ++earlier)
        if (clues[line][earlier] == clues[line][m] && colors[line][earlier] == colors[line][m]) {
          twins[line][m] = static_cast<std::int8_t>(earlier);
          break;
        }
  }
  return twins;
}

LineSpans WholeLineSpans(SpanPool& pool, int lines, int colors, int length) {
  LineSpans spans(static_cast<std::size_t>(lines), SpanLists(static_cast<std::size_t>(colors)));
  for (SpanLists& line : spans)
    for (SpanList& list : line) AppendSpanNode(pool, list, 0, length);
  return spans;
}

void FreeSpanMatrix(SpanPool& pool, LineSpans& spans) {
  for (SpanLists& line : spans)
    for (SpanList& list : line) ClearSpanList(pool, list);
  spans.clear();
}
}  // namespace

void CreateWorkingLists(SolverState& s) {
  const int rows = s.puzzle.RowCount, cols = s.puzzle.ColCount, colors = s.puzzle.ColorCount;
  CreateWorkspace(s);
  s.RowDirty.assign(static_cast<std::size_t>(rows), false);
  s.ColDirty.assign(static_cast<std::size_t>(cols), false);
  s.RowRedraw.assign(static_cast<std::size_t>(rows), false);
  s.ColRedraw.assign(static_cast<std::size_t>(cols), false);
  s.RowTwin = FindTwins(s.RowClueCount, s.RowClues, s.RowClueColors, rows);
  s.ColTwin = FindTwins(s.ColClueCount, s.ColClues, s.ColClueColors, cols);
  s.ColSpans = WholeLineSpans(s.Nodes, cols, colors, rows);
  s.RowSpans = WholeLineSpans(s.Nodes, rows, colors, cols);
}

void DiscardStateStack(SolverState& s) {
  // Iterative, so a deep search does not recurse through the chain of owners.
  while (s.StateTop) {
    FreeSpanMatrix(s.Nodes, s.StateTop->RowSpans);
    FreeSpanMatrix(s.Nodes, s.StateTop->ColSpans);
    s.StateTop = std::move(s.StateTop->Next);
  }
}

void ReleaseWorkingState(SolverState& s) {
  for (ByteGrid* m : {&s.RowClues, &s.ColClues, &s.RowClueColors, &s.ColClueColors, &s.RowSameColor,
                      &s.ColSameColor})
    m->clear();
  DisposeWorkspace(s);
  FreeSpanMatrix(s.Nodes, s.RowSpans);
  FreeSpanMatrix(s.Nodes, s.ColSpans);
  s.RowTwin.clear();
  s.ColTwin.clear();
  for (LineFlags* flags : {&s.RowDirty, &s.ColDirty, &s.RowRedraw, &s.ColRedraw}) flags->clear();
  DiscardStateStack(s);
}
