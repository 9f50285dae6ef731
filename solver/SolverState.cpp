/*
 * Sets up, updates and tears down the data one build works on. CreateWorkingLists sizes it by the
 * puzzle's dimensions, SetAllowed then changes the span masks in both of their views, and
 * ReleaseWorkingState empties the containers, also from the destructor.
 */
#include "solver/SolverState.h"

#include "solver/Workspace.h"

// Binds references only, so all four objects must outlive this state.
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
    // The scan goes from the front and stops at the first match, so equal clues share one twin: 3
    // 2 3 3 in a single colour gives -1, -1, 0, 0. The last 3 points to clue 0, not to its
    // neighbour.
    for (int m = 1; m < k; ++m)
      for (int earlier = 0; earlier < m; ++earlier)
        if (clues[line][earlier] == clues[line][m] && colors[line][earlier] == colors[line][m]) {
          twins[line][m] = static_cast<std::int8_t>(earlier);
          break;
        }
  }
  return twins;
}

// Every colour allowed on the whole line.
AllowedMasks WholeLines(int lines, int colors, int length) {
  return AllowedMasks(
      static_cast<std::size_t>(lines),
      std::vector<LineMask>(static_cast<std::size_t>(colors), MaskOfLength(length)));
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
  // Both tables are indexed by column and hold row positions, hence the same shape. With every bit
  // set on both sides, the two views agree from the start, which SetAllowed depends on.
  s.ColSpans = s.RowSpansOfCol = WholeLines(cols, colors, rows);
  s.RowSpans = s.ColSpansOfRow = WholeLines(rows, colors, cols);
}

void SetAllowed(SolverState& s, LineKind kind, int index, int color, LineMask allowed) {
  const bool isRow = kind == LineKind::Row;
  LineMask& own = (isRow ? s.RowSpans : s.ColSpans)[index][color];
  AllowedMasks& seen = isRow ? s.RowSpansOfCol : s.ColSpansOfRow;
  for (LineMask changed = own ^ allowed; changed; changed &= changed - 1)
    seen[LowestBit(changed)][color] ^= kOneBit << index;
  own = allowed;
}

// Each assignment takes Next out of the record before that record is deleted, so it destroys only
// itself.
void DiscardStateStack(SolverState& s) {
  // Iterative, so a deep search does not recurse through the chain of owners.
  while (s.StateTop) s.StateTop = std::move(s.StateTop->Next);
  while (s.SpareStates) s.SpareStates = std::move(s.SpareStates->Next);
}

// Clue counts, line orders and build results keep their values, so a count may stay nonzero after
// its clue table is emptied.
void ReleaseWorkingState(SolverState& s) {
  for (ByteGrid* m : {&s.RowClues, &s.ColClues, &s.RowClueColors, &s.ColClueColors, &s.RowSameColor,
                      &s.ColSameColor})
    m->clear();
  DisposeWorkspace(s);
  for (AllowedMasks* masks : {&s.RowSpans, &s.ColSpans, &s.ColSpansOfRow, &s.RowSpansOfCol})
    masks->clear();
  s.RowTwin.clear();
  s.ColTwin.clear();
  for (LineFlags* flags : {&s.RowDirty, &s.ColDirty, &s.RowRedraw, &s.ColRedraw}) flags->clear();
  DiscardStateStack(s);
}
