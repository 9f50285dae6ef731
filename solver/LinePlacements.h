#pragma once
// The deciding step of the line analysis: which colours every placement of
// the clues agrees on, and which each position can still take.
#include "solver/LineAnalysisSteps.h"

// A placement puts every clue at one of its start ranges, in clue order, with
// a cell between clues of the same colour, and covers every known cell of
// colours 1.. with a clue of that colour. Known background constrains
// nothing: the crossing lines' lists, already in the start ranges, do.
// Fills Masks.Certain (colour 0: no clue covers the position in any
// placement) and Masks.Reach of every colour from the known cells and start
// masks; false when no placement exists.
bool SettlePlacements(SolverState& s, const LineView& line);
