/*
 * Steps a cell size along an ascending table and computes the size at which a whole grid fits an
 * area; both searches need the table to stay sorted.
 */
#include "ui/ZoomSteps.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<int, 11> kSteps{4, 6, 8, 10, 12, 16, 20, 24, 32, 40, 48};
constexpr int kLargestCellSize = 100;  // the cell-size dialog's upper bound

// Largest size whose cells and lines fit length pixels.
int LargestFitting(int length, int cells, int margin) {
  if (cells <= 0) return kLargestCellSize;
  // Each cell takes its size plus one line pixel: 500 pixels with a margin of 20 and 30 cells give
  // 480 / 30 - 1 = 15.
  return (length - margin) / cells - 1;
}
}  // namespace

int ZoomedIn(int size) {
  // An exact step is passed over, so 16 and 17 both go to 20.
  const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), size);
  return next == kSteps.end() ? size : *next;
}

int ZoomedOut(int size) {
  const auto next = std::lower_bound(kSteps.begin(), kSteps.end(), size);
  return next == kSteps.begin() ? size : *std::prev(next);
}

int FittingCellSize(int width, int height, const GridExtent& extent) {
  const int fits = std::min(LargestFitting(width, extent.cellsAcross, extent.marginAcross),
                            LargestFitting(height, extent.cellsDown, extent.marginDown));
  return std::clamp(fits, kSteps.front(), kLargestCellSize);
}
