#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "solver/LineMask.h"
#include "solver/fast/FastLines.h"

// The colours every cell may still take, row by row, with a trail of the
// narrowings so that a probe can be taken back. Alongside, per line and
// colour, the positions of the line that may take the colour, kept up to
// date on every change, so that a line is solved without gathering its cells,
// and a hash of each line's cells, so that work done on a line's state can be
// known again when the line returns to it (after a probe or a guess is taken
// back).
class GridState {
 public:
  // Every cell starts as background only; colorCount: dense colours,
  // background included.
  GridState(int rows, int cols, int colorCount);
  // Each cell may take the background and the colours both its lines use.
  static GridState OfClues(const FastLines& lines);

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  ColorSet At(int cell) const { return cells_[cell]; }
  ColorSet At(int row, int col) const { return cells_[row * cols_ + col]; }
  int CellOf(bool isRow, int line, int pos) const {
    return isRow ? line * cols_ + pos : pos * cols_ + line;
  }
  int CellCount() const { return rows_ * cols_; }
  // Per dense colour, the positions of the line (rows first, then columns)
  // that may take it.
  const LineMask* PositionsByColor(int lineId) const {
    return &positions_[static_cast<std::size_t>(lineId) * colorCount_];
  }

  // A hash of the colours the line's cells may take (rows first, then
  // columns): equal states hash alike, different ones almost surely not.
  std::uint64_t LineHash(int lineId) const { return lineHashes_[lineId]; }

  // Narrows a cell to its colours in `allowed`; true when it changed.
  // Inline: the propagator calls it for every cell a line solution narrows.
  bool Narrow(int cell, ColorSet allowed) {
    const ColorSet old = cells_[cell];
    const ColorSet narrowed = old & allowed;
    if (narrowed == old) return false;
    if (recording_) trail_.emplace_back(cell, old);
    Replace(cell, narrowed);
    return true;
  }
  // Sets the colours of a cell directly (for the initial domains).
  void Set(int cell, ColorSet colors) { Replace(cell, colors); }

  // Taking narrowings back: a mark, then Undo to it.
  std::size_t Mark() const { return trail_.size(); }
  void Undo(std::size_t mark);
  // The cells narrowed since the mark (a cell may appear more than once).
  template <typename Visit>
  void ForEachNarrowedSince(std::size_t mark, Visit visit) const {
    for (std::size_t i = mark; i < trail_.size(); ++i) visit(trail_[i].first);
  }
  // Narrowings are recorded only while a probe runs.
  void SetRecording(bool on) { recording_ = on; }
  bool Recording() const { return recording_; }

  bool AllDecided() const { return open_ == 0; }
  // Cells with more than one colour left.
  int OpenCount() const { return open_; }

 private:
  // Gives the cell new colours, and its row and column the change.
  void Replace(int cell, ColorSet colors) {
    const int row = cell / cols_;
    const int col = cell % cols_;
    LineMask* rowPositions = &positions_[static_cast<std::size_t>(row) * colorCount_];
    LineMask* colPositions = &positions_[static_cast<std::size_t>(rows_ + col) * colorCount_];
    for (ColorSet flipped = cells_[cell] ^ colors; flipped != 0; flipped &= flipped - 1) {
      const int color = LowestBit(flipped);
      rowPositions[color] ^= kOneBit << col;
      colPositions[color] ^= kOneBit << row;
    }
    const std::uint64_t change = CellHash(cell, colors) - CellHash(cell, cells_[cell]);
    lineHashes_[row] += change;
    lineHashes_[rows_ + col] += change;
    open_ += static_cast<int>(IsDecided(cells_[cell])) - static_cast<int>(IsDecided(colors));
    cells_[cell] = colors;
  }

  // A line's hash is the sum over its cells of the cell's random key times
  // its colours (each half of the set with its own key): a change is a
  // multiply-add per line, and taking it back restores the hash.
  std::uint64_t CellHash(int cell, ColorSet colors) const {
    return cellKeys_[2 * cell] * static_cast<std::uint64_t>(colors) +
           cellKeys_[2 * cell + 1] * static_cast<std::uint64_t>(colors >> 64);
  }

  int rows_;
  int cols_;
  int colorCount_;
  std::vector<ColorSet> cells_;
  std::vector<LineMask> positions_;
  std::vector<std::uint64_t> lineHashes_;
  std::vector<std::uint64_t> cellKeys_;  // two per cell
  std::vector<std::pair<int, ColorSet>> trail_;
  bool recording_ = false;
  int open_ = 0;
};
