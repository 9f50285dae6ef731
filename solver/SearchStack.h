#pragma once
#include "solver/SolverState.h"

// The saved states of the search, newest on top (StateTop). The picture and
// the span masks of colours 1 .. ColorCount-1 come back on a restore: the
// analysis never reads the colour 0 masks, and the line flags are left alone
// so lines a failed run left dirty are simply examined again.

// Links a copy of the picture and of every line's span masks on top.
void PushState(SolverState& s);
// Copies the top record back into the picture and the live masks; the record
// stays on the stack.
void RestoreState(SolverState& s);
// Unlinks the top record.
void PopState(SolverState& s);
