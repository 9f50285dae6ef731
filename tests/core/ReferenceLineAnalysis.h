#pragma once
// The line analysis as it was before the placement solver, kept as the
// reference the production one is compared with: start ranges as span lists,
// then blocks of start ranges (one range per clue) enumerated, the leftmost
// and rightmost packing of every block whose leftmost packing covers the
// known cells merged. Exponential in the clues, so only tests run it. Same
// contract as AnalyzeLine.
#include "solver/LineAnalysis.h"

LineResult ReferenceAnalyzeLine(SolverState& s, LineKind kind, int index);
