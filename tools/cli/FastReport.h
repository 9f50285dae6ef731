#pragma once
#include "cli/SolveFile.h"
#include "model/Puzzle.h"

// Solves the puzzle's clues with the fast engine and fills the report as a
// build of the window would: solutions go to the listener the moment they
// are found (up to options.MaxSolutions), the status and message as F9
// would end, the picture last shown. No trace: the fast engine has none.
void SolveWithFastEngine(const Puzzle& puzzle, const SolveOptions& options, SolveListener& listener,
                         SolveReport& report);
