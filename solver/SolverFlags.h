#pragma once
#include <cstddef>

#include "solver/LineResultCache.h"

// Switches a build reads while it runs, owned by whoever starts the build.
struct SolverFlags {
  // Ask a confirmation after every line the engine examines.
  bool TraceMode = false;
  // Set by the window's Cancel button; the search reads it once per step.
  bool CancelRequested = false;
  // Memory for remembered line results; 0 analyses every line afresh.
  std::size_t LineCacheBytes = LineResultCache::kDefaultBudgetBytes;
};
