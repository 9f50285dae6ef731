#include "model/Matrix.h"

#include <cstddef>

void ReshapeMatrix(parr2& m, int rows, int cols) {
  m.resize(static_cast<std::size_t>(rows));
  for (parr1& row : m) row.resize(static_cast<std::size_t>(cols), 0);
}
