/*
 * Reads the picture back line by line as runs of one colour and matches the runs, in order, with
 * the clues of every row and then every column, stopping at the first line that differs.
 */
#include "solver/fast/SolutionCheck.h"

namespace {
bool LineMeetsClues(const ClueLine& clues, const std::vector<int>& picture, int first, int step,
                    int n) {
  std::size_t k = 0;
  for (int i = 0; i < n;) {
    const int color = picture[first + i * step];
    int run = 1;
    while (i + run < n && picture[first + (i + run) * step] == color) ++run;
    i += run;
    if (color == 0) continue;
    if (k == clues.size() || clues[k].Color != color || clues[k].Length != run) return false;
    ++k;
  }
  return k == clues.size();
}
}  // namespace

bool MeetsClues(const FastLines& lines, const std::vector<int>& picture) {
  // The line walks index the picture unchecked, so its size must match first.
  if (picture.size() != static_cast<std::size_t>(lines.Rows) * lines.Cols) return false;
  for (int r = 0; r < lines.Rows; ++r)
    if (!LineMeetsClues(lines.RowClues[r], picture, r * lines.Cols, 1, lines.Cols)) return false;
  for (int c = 0; c < lines.Cols; ++c)
    if (!LineMeetsClues(lines.ColClues[c], picture, c, lines.Cols, lines.Rows)) return false;
  return true;
}
