#include "solver/SearchStack.h"

namespace {
// Copies the lists of colours 1.. of every line; colour 0 slots stay empty.
void CopyColouredLists(TSpanPool& pool, const TSLMatr& from, TSLMatr& to, int colors) {
  for (std::size_t line = 0; line < from.size(); ++line)
    for (int c = 1; c < colors; ++c) CopySpanList(pool, from[line][c], to[line][c]);
}

TSLMatr EmptyLists(const TSLMatr& shape) {
  TSLMatr lists(shape.size());
  for (std::size_t line = 0; line < shape.size(); ++line) lists[line].resize(shape[line].size());
  return lists;
}

void ReleaseLists(TSpanPool& pool, TSLMatr& lists) {
  for (TSLArr& line : lists)
    for (TSLHead& list : line) ClearSpanList(pool, list);
  lists.clear();
}
}  // namespace

void PushState(TSolverState& s) {
  auto record = std::make_unique<TStateStack>();
  record->Cells = s.Jp.Picture;
  record->RowSpans = EmptyLists(s.RowSpans);
  record->ColSpans = EmptyLists(s.ColSpans);
  CopyColouredLists(s.Nodes, s.RowSpans, record->RowSpans, s.Jp.ColorCount);
  CopyColouredLists(s.Nodes, s.ColSpans, record->ColSpans, s.Jp.ColorCount);
  record->Next = std::move(s.StateTop);
  s.StateTop = std::move(record);
}

void RestoreState(TSolverState& s) {
  const TStateStack& top = *s.StateTop;
  s.Jp.Picture = top.Cells;
  CopyColouredLists(s.Nodes, top.RowSpans, s.RowSpans, s.Jp.ColorCount);
  CopyColouredLists(s.Nodes, top.ColSpans, s.ColSpans, s.Jp.ColorCount);
}

void PopState(TSolverState& s) {
  std::unique_ptr<TStateStack> top = std::move(s.StateTop);
  ReleaseLists(s.Nodes, top->RowSpans);
  ReleaseLists(s.Nodes, top->ColSpans);
  s.StateTop = std::move(top->Next);
}
