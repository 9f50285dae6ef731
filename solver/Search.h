#pragma once
#include "solver/SolverState.h"

// Looks for the solutions of a puzzle the deduction left Stalled, by depth-
// first guessing on the working state; returns when the search is over. The
// build command shows "Больше вариантов нет" afterwards.
void SearchVariants(TSolverState& s);
