#pragma once
#include <vector>

#include "solver/fast/FastLines.h"
#include "solver/fast/GridState.h"

// The mirrorings and rotations of the picture under which the clues stay the
// same, each as the cell every cell goes to (To[cell]). They are taken over
// the smallest rectangle holding every cell that may still be coloured (the
// cells outside it are background in every solution), so that an empty
// border does not hide a symmetry. The solutions of such clues map onto
// solutions. The identity is left out; what is returned together with it is
// a group.
using CellMap = std::vector<int>;
std::vector<CellMap> ClueSymmetries(const FastLines& lines, const GridState& grid);

// The solution (a dense colour per cell) moved by a map: the colour of
// cell c goes to map[c]. Cells the map does not move keep their colour.
std::vector<int> MapSolution(const CellMap& map, const std::vector<int>& solution);
