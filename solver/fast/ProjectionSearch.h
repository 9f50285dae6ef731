#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "solver/fast/GridState.h"

// A search for one solution that is not a tree search. Each cell holds a
// weight per colour, and the "reflect-reflect-relax" step
//   x <- x + beta * (Rows(2 * Cols(x) - x) - Cols(x))
// moves them, where Cols (Rows) gives the nearest picture whose every
// column (row) meets its clues and whose cells keep to the colours the grid
// still allows (the weights read as a point, a picture as one weight 1 per
// cell); a line's nearest filling is its heaviest one, by dynamic
// programming over its clues. Where both nearest pictures agree, the
// picture meets every clue. On large pictures with very many solutions,
// where a search by guessing keeps meeting contradictions far below the
// guess that caused them, the step finds one without ever going back.
// The step can circle close to a solution for long; a little random noise
// now and then moves it on.
class ProjectionSearch {
 public:
  ProjectionSearch(const FastLines& lines, const GridState& grid);
  // Up to maxSteps steps from random weights: the dense colour of every
  // cell of a solution, or nothing (also when shouldStop asked to stop,
  // which is polled now and then).
  std::optional<std::vector<int>> Run(std::uint64_t maxSteps, std::mt19937& random,
                                      const std::function<bool()>& shouldStop);
  std::uint64_t Steps() const { return steps_; }

 private:
  // Writes the heaviest filling of every row (or column) under the weights
  // into `picture` (a dense colour per cell); false when a line has none.
  bool Nearest(bool rows, const std::vector<double>& weights, std::vector<int>& picture);
  bool NearestInLine(bool isRow, int line, const std::vector<double>& weights,
                     std::vector<int>& picture);

  const FastLines& lines_;
  const GridState& grid_;
  int colorCount_;
  std::vector<std::vector<int>> lineColors_;  // per line: its colours, background first
  std::uint64_t steps_ = 0;
  // Scratch for one line.
  std::vector<double> weightBefore_;
  std::vector<int> refusedBefore_;
  std::vector<int> minEnd_, maxEnd_, clueColor_;
  std::vector<double> best_;
  std::vector<std::uint8_t> endsBlock_;
};
