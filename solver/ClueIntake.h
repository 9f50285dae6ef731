#pragma once
#include <functional>
#include <string>

#include "model/Puzzle.h"
#include "solver/SolverHost.h"

// Text of one clue grid cell, addressed (column, row) as the grids address them.
using TClueTextGetter = std::function<std::string(int col, int row)>;

// Reads the clue grids into RowNumbers and ColNumbers: the row-clue grid cell
// (k, r) for each row r and clue column k, then the column-clue grid cell
// (c, k) for each clue row k and column c. An empty text is no clue (0). A
// text that is not an integer in 0..255 stops the intake with "Некорректные
// данные" and false; the numbers stored before it stay, the picture is not
// touched.
bool IntakeClueTexts(TJP& jp, const TClueTextGetter& rowClueText,
                     const TClueTextGetter& colClueText, TSolverHost& host);
