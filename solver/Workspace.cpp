#include "solver/Workspace.h"

#include <algorithm>

void CreateWorkspace(SolverState& s) {
  s.MaxClues = std::max(s.puzzle.RowClueDepth, s.puzzle.ColumnClueDepth);
  const std::size_t clues = static_cast<std::size_t>(s.MaxClues);
  const std::size_t colors = s.puzzle.ColorCount;
  s.StartRanges.assign(clues, SpanList{});
  s.RangeCursor.assign(clues, nullptr);
  s.LeftStart.assign(clues, 0);
  s.RightStart.assign(clues, 0);
  for (SpanLists* lists : {&s.CrossAllowed, &s.KnownRuns, &s.Reachable, &s.Certain, &s.Placed})
    lists->assign(colors, SpanList{});
  s.PlacedCursor.assign(colors, nullptr);
  s.ForbiddenStarts = SpanList{};
  s.Uncovered = SpanList{};
  s.ColorReach.assign(colors, 0);
}

void FreeWorkLists(SolverState& s) {
  for (SpanList& list : s.StartRanges) ClearSpanList(s.Nodes, list);
  for (SpanLists* lists : {&s.CrossAllowed, &s.KnownRuns, &s.Reachable, &s.Certain, &s.Placed})
    for (SpanList& list : *lists) ClearSpanList(s.Nodes, list);
  ClearSpanList(s.Nodes, s.ForbiddenStarts);
  ClearSpanList(s.Nodes, s.Uncovered);
}

void DisposeWorkspace(SolverState& s) {
  s.RangeCursor.clear();
  s.LeftStart.clear();
  s.RightStart.clear();
  FreeWorkLists(s);
  s.StartRanges.clear();
  for (SpanLists* lists : {&s.CrossAllowed, &s.KnownRuns, &s.Reachable, &s.Certain, &s.Placed})
    lists->clear();
  s.PlacedCursor.clear();
  s.ColorReach.clear();
}
