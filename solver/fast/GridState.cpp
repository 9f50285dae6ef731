#include "solver/fast/GridState.h"

GridState::GridState(int rows, int cols, ColorSet initial)
    : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows) * cols, initial) {}

void GridState::Undo(std::size_t mark) {
  while (trail_.size() > mark) {
    cells_[trail_.back().first] = trail_.back().second;
    trail_.pop_back();
  }
}

bool GridState::AllDecided() const {
  for (ColorSet c : cells_)
    if (!IsDecided(c)) return false;
  return true;
}
