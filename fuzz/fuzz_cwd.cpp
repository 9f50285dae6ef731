#include "FuzzChecks.h"
#include "io/CwdFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  auto read = ParseCwd(Bytes(data, data + size));
  if (!read.ok()) {
    Require(read.error().Line >= 1);
    return 0;
  }
  CheckLoadedPuzzle(read.value());
  const Puzzle& p = read.value().puzzle;
  // Every row and column has a clue, and every number has its text.
  for (int r = 0; r < p.RowCount; ++r) Require(p.RowNumbers[r][p.RowClueDepth - 1] != 0);
  for (int c = 0; c < p.ColCount; ++c) Require(p.ColNumbers[p.ColumnClueDepth - 1][c] != 0);
  return 0;
}
