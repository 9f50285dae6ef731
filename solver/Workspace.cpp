#include "solver/Workspace.h"

#include <algorithm>

void CreateWorkspace(TSolverState& s) {
  s.MaxClues = std::max(s.Jp.DColCount, s.Jp.DRowCount);
  const std::size_t clues = static_cast<std::size_t>(s.MaxClues);
  const std::size_t colors = s.Jp.ColorCount;
  s.StartRanges.assign(clues, TSLHead{});
  s.RangeCursor.assign(clues, nullptr);
  s.LeftStart.assign(clues, 0);
  s.RightStart.assign(clues, 0);
  for (TSLArr* lists : {&s.CrossAllowed, &s.KnownRuns, &s.Reachable, &s.Certain, &s.Placed})
    lists->assign(colors, TSLHead{});
  s.PlacedCursor.assign(colors, nullptr);
  s.ForbiddenStarts = TSLHead{};
  s.Uncovered = TSLHead{};
}

void FreeWorkLists(TSolverState& s) {
  for (TSLHead& list : s.StartRanges) ClearSpanList(s.Nodes, list);
  for (TSLArr* lists : {&s.CrossAllowed, &s.KnownRuns, &s.Reachable, &s.Certain, &s.Placed})
    for (TSLHead& list : *lists) ClearSpanList(s.Nodes, list);
  ClearSpanList(s.Nodes, s.ForbiddenStarts);
  ClearSpanList(s.Nodes, s.Uncovered);
}

void DisposeWorkspace(TSolverState& s) {
  s.RangeCursor.clear();
  s.LeftStart.clear();
  s.RightStart.clear();
  FreeWorkLists(s);
  s.StartRanges.clear();
  for (TSLArr* lists : {&s.CrossAllowed, &s.KnownRuns, &s.Reachable, &s.Certain, &s.Placed})
    lists->clear();
  s.PlacedCursor.clear();
}
