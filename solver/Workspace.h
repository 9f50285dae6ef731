#pragma once
#include "solver/SolverState.h"

// Sizes the line analysis workspace by MaxClues and ColorCount, every list empty.
void CreateWorkspace(SolverState& s);
// Releases every node of the workspace lists, leaving them empty.
void FreeWorkLists(SolverState& s);
// Releases the workspace arrays and their lists.
void DisposeWorkspace(SolverState& s);
