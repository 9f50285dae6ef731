/*
 * The outer resize comes first, so added rows get their columns too.
 */
#include "model/Matrix.h"

#include <cstddef>

void ReshapeMatrix(ByteGrid& m, int rows, int cols) {
  m.resize(static_cast<std::size_t>(rows));
  for (ByteRow& row : m) row.resize(static_cast<std::size_t>(cols), 0);
}
