#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "solver/fast/FastLines.h"

// The colours every cell may still take, row by row, with a trail of the
// narrowings so that a probe can be taken back.
class GridState {
 public:
  GridState(int rows, int cols, ColorSet initial);

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  ColorSet At(int cell) const { return cells_[cell]; }
  ColorSet At(int row, int col) const { return cells_[row * cols_ + col]; }
  int CellOf(bool isRow, int line, int pos) const {
    return isRow ? line * cols_ + pos : pos * cols_ + line;
  }
  int CellCount() const { return rows_ * cols_; }

  // Narrows a cell to its colours in `allowed`; true when it changed.
  // Inline: the propagator calls it for every cell of every line it solves.
  bool Narrow(int cell, ColorSet allowed) {
    const ColorSet old = cells_[cell];
    const ColorSet narrowed = old & allowed;
    if (narrowed == old) return false;
    if (recording_) trail_.emplace_back(cell, old);
    cells_[cell] = narrowed;
    return true;
  }
  // Sets the colours of a cell directly (for the initial domains).
  void Set(int cell, ColorSet colors) { cells_[cell] = colors; }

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

  bool AllDecided() const;

 private:
  int rows_;
  int cols_;
  std::vector<ColorSet> cells_;
  std::vector<std::pair<int, ColorSet>> trail_;
  bool recording_ = false;
};
