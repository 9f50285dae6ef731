#pragma once
#include "solver/SolverState.h"

// The saved states of the search, newest on top (StateTop). Only the picture
// and the span lists of colours 1 .. ColorCount-1 are saved: the analysis
// never reads the colour 0 lists, and the line flags are left alone so lines
// a failed run left dirty are simply examined again.

// Links a copy of the picture and of every line's lists of colours 1.. on top.
void PushState(SolverState& s);
// Copies the top record back into the picture and the live lists; the record
// stays on the stack.
void RestoreState(SolverState& s);
// Unlinks the top record and gives its nodes back.
void PopState(SolverState& s);
