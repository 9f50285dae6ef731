#pragma once
// The line analysis's first deciding step, kept as the reference the
// placement solver is compared with: it enumerates blocks of start ranges,
// one range per clue, and merges the leftmost and rightmost packing of every
// block whose leftmost packing covers the known cells. Exponential in the
// clues, so only tests run it.
#include <cstdint>

#include "solver/LineAnalysisSteps.h"

bool SettleByBlockEnumeration(SolverState& s, const LineView& line, const std::uint8_t* cells);
