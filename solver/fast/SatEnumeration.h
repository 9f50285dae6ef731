#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "solver/fast/FastLines.h"
#include "solver/fast/GridState.h"
#include "solver/fast/SatSearch.h"

// Every solution of the open cells through the SAT search, each once. When
// the clues are the same under a mirroring or rotation, the solutions that
// symmetry leaves as they are come first, from the much smaller problem
// with the symmetric cells made equal; every other solution then comes
// with its images, which are solutions too.
struct SatEnumeration {
  bool Stopped = false;  // shouldStop ended it
  std::uint64_t Calls = 0;
};

// given: solutions already handed out (dense colour per cell), never given
// again. give: false when no more are wanted. mode: the solver's, for both
// searches. firstTurnConflicts: the conflicts the symmetric search may
// spend before the whole search gets a turn (the budgets then double).
SatEnumeration EnumerateBySat(const FastLines& lines, const GridState& grid,
                              const std::vector<std::vector<int>>& given,
                              const std::function<bool(const std::vector<int>&)>& give,
                              const std::function<bool()>& shouldStop,
                              SatSearch::Mode mode = SatSearch::Mode::Switching,
                              std::int64_t firstTurnConflicts = 10000);
