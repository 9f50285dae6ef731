#include "solver/fast/ClueSymmetry.h"

#include <algorithm>
#include <functional>

namespace {
struct Box {
  int Top = 0, Left = 0, Height = 0, Width = 0;
};

// The smallest rectangle outside which every cell is background only; empty
// when the whole picture is.
Box ColourableBox(const GridState& grid) {
  int top = grid.Rows(), bottom = -1, left = grid.Cols(), right = -1;
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Cols(); ++c)
      if (grid.At(r, c) != kBackgroundBit) {
        top = std::min(top, r);
        bottom = std::max(bottom, r);
        left = std::min(left, c);
        right = std::max(right, c);
      }
  if (bottom < 0) return {};
  return {top, left, bottom - top + 1, right - left + 1};
}

bool SameClues(const ClueLine& a, const ClueLine& b, bool reversed) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    const FastClue& other = reversed ? b[b.size() - 1 - k] : b[k];
    if (a[k].Length != other.Length || a[k].Color != other.Color) return false;
  }
  return true;
}

// Whether each line crossing the box goes onto a line with the same clues,
// read in the direction the map takes it. The clues of a line crossing the
// box all lie inside it, since the cells outside are background.
bool KeepsClues(const FastLines& lines, const Box& box, const CellMap& map, int cols) {
  const auto lineAt = [&](bool isRow, int line, int pos) {
    return isRow ? (box.Top + line) * cols + box.Left + pos
                 : (box.Top + pos) * cols + box.Left + line;
  };
  for (const bool isRow : {true, false}) {
    const int count = isRow ? box.Height : box.Width;
    const int length = isRow ? box.Width : box.Height;
    for (int line = 0; line < count; ++line) {
      const int first = map[lineAt(isRow, line, 0)];
      const int last = map[lineAt(isRow, line, length - 1)];
      const bool toRow = first / cols == last / cols;
      const int toLine = toRow ? first / cols : first % cols;
      const bool reversed = first > last;
      if (!SameClues(lines.Clues(isRow, isRow ? box.Top + line : box.Left + line),
                     lines.Clues(toRow, toLine), reversed))
        return false;
    }
  }
  return true;
}
}  // namespace

std::vector<CellMap> ClueSymmetries(const FastLines& lines, const GridState& grid) {
  const Box box = ColourableBox(grid);
  std::vector<CellMap> found;
  // A line of one cell would not tell where the map turns it.
  if (box.Height < 2 || box.Width < 2) return found;
  const int h = box.Height, w = box.Width;
  // Position (r, c) in the box -> its image in the box.
  using Move = std::function<std::pair<int, int>(int, int)>;
  std::vector<Move> moves = {
      [&](int r, int c) { return std::make_pair(r, w - 1 - c); },
      [&](int r, int c) { return std::make_pair(h - 1 - r, c); },
      [&](int r, int c) { return std::make_pair(h - 1 - r, w - 1 - c); },
  };
  if (h == w) {
    moves.push_back([&](int r, int c) { return std::make_pair(c, r); });
    moves.push_back([&](int r, int c) { return std::make_pair(w - 1 - c, h - 1 - r); });
    moves.push_back([&](int r, int c) { return std::make_pair(c, h - 1 - r); });
    moves.push_back([&](int r, int c) { return std::make_pair(w - 1 - c, r); });
  }
  const int cols = grid.Cols();
  for (const Move& move : moves) {
    CellMap map(grid.CellCount());
    for (int cell = 0; cell < grid.CellCount(); ++cell) map[cell] = cell;
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) {
        const auto [toR, toC] = move(r, c);
        map[(box.Top + r) * cols + box.Left + c] = (box.Top + toR) * cols + box.Left + toC;
      }
    if (KeepsClues(lines, box, map, cols)) found.push_back(std::move(map));
  }
  return found;
}

std::vector<int> MapSolution(const CellMap& map, const std::vector<int>& solution) {
  std::vector<int> moved(solution.size());
  for (std::size_t cell = 0; cell < solution.size(); ++cell) moved[map[cell]] = solution[cell];
  return moved;
}
