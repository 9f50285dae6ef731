#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A dynamically sized byte array, and a byte matrix addressed [row][column].
using ByteRow = std::vector<std::uint8_t>;
using ByteGrid = std::vector<ByteRow>;

// Gives m the shape rows x cols. Cells present in both shapes keep their
// values; new cells hold 0.
void ReshapeMatrix(ByteGrid& m, int rows, int cols);

inline int MatrixRows(const ByteGrid& m) { return static_cast<int>(m.size()); }
inline int MatrixCols(const ByteGrid& m) { return m.empty() ? 0 : static_cast<int>(m[0].size()); }
