#pragma once
#include <vector>

#include "solver/fast/FastLines.h"

// Whether a picture (a dense colour per cell, row by row) has exactly the
// clues of every line: the last word on a solution found by a search that
// does not prove its steps.
bool MeetsClues(const FastLines& lines, const std::vector<int>& picture);
