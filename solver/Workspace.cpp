/*
 * Sizes the line analysis masks and the result cache for one build, and gives them up afterwards.
 */
#include "solver/Workspace.h"

#include <algorithm>

void CreateWorkspace(SolverState& s) {
  // Rows and columns share one workspace, so the deeper side decides: depths 4 and 7 give 7.
  s.MaxClues = std::max(s.puzzle.RowClueDepth, s.puzzle.ColumnClueDepth);
  const std::size_t clues = static_cast<std::size_t>(s.MaxClues);
  const std::size_t colors = s.puzzle.ColorCount;
  LineMasks& masks = s.Masks;
  for (std::vector<LineMask>* perColor :
       {&masks.Known, &masks.Crossing, &masks.Certain, &masks.Reach})
    perColor->assign(colors, 0);
  masks.Starts.assign(clues, 0);
  s.LineCache.Reset(s.puzzle.ColorCount, s.Flags.LineCacheBytes);
}

void DisposeWorkspace(SolverState& s) {
  s.Masks = LineMasks{};
  s.LineCache.Release();
}
