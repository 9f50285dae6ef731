#pragma once
// The build the window runs when the fast method is chosen: the fast
// engine's answer, told in the words and steps of the step-by-step build.
#include "model/Puzzle.h"
#include "solver/Build.h"
#include "solver/SolverFlags.h"
#include "solver/SolverHost.h"

// Builds the picture from the clue numbers in the record with the fast
// engine. Refuses what RunBuild refuses before its engine runs, except a
// line without clues, which is all background here; shows every solution
// in turn with "Найти следующий вариант?", the variant count and the build
// time in the status bar, and ends with RunBuild's messages ("Конец" when no
// search was needed, "Больше вариантов нет" after a search, the conflict).
// The Cancel button shows for the whole solve; it, or "Отмена" to a question,
// ends the build with the last solution shown on the picture. Trace mode is
// not read.
BuildOutcome RunFastBuild(Puzzle& puzzle, SolverFlags& flags, SolverHost& host);
