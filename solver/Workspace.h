#pragma once
#include "solver/SolverState.h"

// Sizes the line analysis workspace by MaxClues and ColorCount.
void CreateWorkspace(SolverState& s);
// Releases the workspace arrays.
void DisposeWorkspace(SolverState& s);
