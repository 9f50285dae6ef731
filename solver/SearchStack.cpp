/*
 * Saves and brings back the search's picture and span masks through two chains of records: a push
 * takes a record from the spare chain or allocates one, and a pop hands it back there. Restoring
 * and popping both dereference the top record, so each needs an earlier push that has not been
 * popped.
 */
#include "solver/SearchStack.h"

namespace {
// Colours 1.. of every line; colour 0 stays as the analysis left it.
void CopyColoured(const AllowedMasks& from, AllowedMasks& to) {
  // Writes into existing elements and resizes nothing, so both sides must already agree in lines
  // and colours.
  for (std::size_t line = 0; line < from.size(); ++line)
    std::copy(from[line].begin() + 1, from[line].end(), to[line].begin() + 1);
}
}  // namespace

void PushState(SolverState& s) {
  // A record popped earlier keeps its buffers: copying into them allocates nothing.
  std::unique_ptr<StateStack> record = std::move(s.SpareStates);
  if (record)
    s.SpareStates = std::move(record->Next);
  else
    record = std::make_unique<StateStack>();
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

void PopState(SolverState& s) {
  std::unique_ptr<StateStack> top = std::move(s.StateTop);
  // Next must move out before it is reused for the spare chain, or the older states would be
  // destroyed.
  s.StateTop = std::move(top->Next);
  top->Next = std::move(s.SpareStates);
  s.SpareStates = std::move(top);
}
