#pragma once
#include <cstdint>
#include <vector>

#include "solver/SolverState.h"

// Weight of a line whose clues occupy at least `minimal` of its `length`
// cells: lines whose clues nearly fill them come first (255), then lines
// with few long clues.
double LineWeight(int minimal, int clueCount, int length);
// Line indices by descending weight, equal weights in ascending index order.
void OrderByWeight(const std::vector<double>& weights, LineBytes& order);
// RowOrder and ColOrder of a state whose clue tables are filled.
void ComputePriorityOrders(SolverState& s);
