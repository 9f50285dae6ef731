#pragma once
#include <string>

#include "model/ClueText.h"
#include "model/Puzzle.h"
#include "solver/SolverHost.h"

// Reads the clue grids into RowNumbers and ColNumbers (see ReadClueTexts). A
// text that is not a clue stops the intake with "Некорректные данные" and
// false; the numbers stored before it stay, the picture is not touched.
bool IntakeClueTexts(Puzzle& puzzle, const ClueTextGetter& rowClueText,
                     const ClueTextGetter& colClueText, SolverHost& host);
