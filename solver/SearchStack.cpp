#include "solver/SearchStack.h"

namespace {
// Copies the lists of colours 1.. of every line; colour 0 slots stay empty.
void CopyColouredLists(SpanPool& pool, const LineSpans& from, LineSpans& to, int colors) {
  for (std::size_t line = 0; line < from.size(); ++line)
    for (int c = 1; c < colors; ++c) CopySpanList(pool, from[line][c], to[line][c]);
}

LineSpans EmptyLists(const LineSpans& shape) {
  LineSpans lists(shape.size());
  for (std::size_t line = 0; line < shape.size(); ++line) lists[line].resize(shape[line].size());
  return lists;
}

void ReleaseLists(SpanPool& pool, LineSpans& lists) {
  for (SpanLists& line : lists)
    for (SpanList& list : line) ClearSpanList(pool, list);
  lists.clear();
}
}  // namespace

void PushState(SolverState& s) {
  auto record = std::make_unique<StateStack>();
  record->Cells = s.puzzle.Picture;
  record->RowSpans = EmptyLists(s.RowSpans);
  record->ColSpans = EmptyLists(s.ColSpans);
  CopyColouredLists(s.Nodes, s.RowSpans, record->RowSpans, s.puzzle.ColorCount);
  CopyColouredLists(s.Nodes, s.ColSpans, record->ColSpans, s.puzzle.ColorCount);
  record->Next = std::move(s.StateTop);
  s.StateTop = std::move(record);
}

void RestoreState(SolverState& s) {
  const StateStack& top = *s.StateTop;
  s.puzzle.Picture = top.Cells;
  CopyColouredLists(s.Nodes, top.RowSpans, s.RowSpans, s.puzzle.ColorCount);
  CopyColouredLists(s.Nodes, top.ColSpans, s.ColSpans, s.puzzle.ColorCount);
}

void PopState(SolverState& s) {
  std::unique_ptr<StateStack> top = std::move(s.StateTop);
  ReleaseLists(s.Nodes, top->RowSpans);
  ReleaseLists(s.Nodes, top->ColSpans);
  s.StateTop = std::move(top->Next);
}
