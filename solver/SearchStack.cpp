#include "solver/SearchStack.h"

namespace {
// Colours 1.. of every line; colour 0 stays as the analysis left it.
void CopyColoured(const AllowedMasks& from, AllowedMasks& to) {
  for (std::size_t line = 0; line < from.size(); ++line)
    std::copy(from[line].begin() + 1, from[line].end(), to[line].begin() + 1);
}
}  // namespace

void PushState(SolverState& s) {
  auto record = std::make_unique<StateStack>();
  record->Cells = s.puzzle.Picture;
  record->RowSpans = s.RowSpans;
  record->ColSpans = s.ColSpans;
  record->ColSpansOfRow = s.ColSpansOfRow;
  record->RowSpansOfCol = s.RowSpansOfCol;
  record->Next = std::move(s.StateTop);
  s.StateTop = std::move(record);
}

void RestoreState(SolverState& s) {
  const StateStack& top = *s.StateTop;
  s.puzzle.Picture = top.Cells;
  CopyColoured(top.RowSpans, s.RowSpans);
  CopyColoured(top.ColSpans, s.ColSpans);
  CopyColoured(top.ColSpansOfRow, s.ColSpansOfRow);
  CopyColoured(top.RowSpansOfCol, s.RowSpansOfCol);
}

void PopState(SolverState& s) { s.StateTop = std::move(s.StateTop->Next); }
