#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A dynamically sized byte array, and a byte matrix addressed [row][column].
using parr1 = std::vector<std::uint8_t>;
using parr2 = std::vector<parr1>;

// Gives m the shape rows x cols. Cells present in both shapes keep their
// values; new cells hold 0.
void ReshapeMatrix(parr2& m, int rows, int cols);

inline int MatrixRows(const parr2& m) { return static_cast<int>(m.size()); }
inline int MatrixCols(const parr2& m) { return m.empty() ? 0 : static_cast<int>(m[0].size()); }
