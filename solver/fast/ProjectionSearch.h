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
// now and then moves it on. When the count of cells where the two pictures
// differ has not fallen for a while (a stall), the nearest miss so far is
// handed on (to be mended by another search); after several stalls the
// search starts afresh from new random weights.
class ProjectionSearch {
 public:
  // stallSteps: steps without a nearer miss after which the search counts
  // as stalled.
  ProjectionSearch(const FastLines& lines, const GridState& grid,
                   std::uint64_t stallSteps = UINT64_MAX);
  // What to make of a near miss when the search stalls: the row picture
  // and the cells where the column picture differs from it; a solution or
  // nothing (then the search goes on). Called once per near miss.
  using NearMissHandler = std::function<std::optional<std::vector<int>>(
      const std::vector<int>& picture, const std::vector<int>& differing)>;

  // Up to maxSteps steps from random weights: the dense colour of every
  // cell of a solution, or nothing (also when shouldStop asked to stop,
  // which is polled now and then).
  std::optional<std::vector<int>> Run(std::uint64_t maxSteps, std::mt19937& random,
                                      const std::function<bool()>& shouldStop,
                                      const NearMissHandler& onStall = {});
  std::uint64_t Steps() const { return steps_; }
  std::uint64_t Restarts() const { return restarts_; }
  // Since the last start from random weights: the row picture of the step
  // where the two pictures differed in the fewest cells (every row meets
  // its clues; empty before the first step), and in how many.
  const std::vector<int>& NearMiss() const { return nearMiss_; }
  int NearMissDifferences() const { return nearMissDifferences_; }
  // The cells where the column picture differed from it.
  const std::vector<int>& NearMissDiffering() const { return nearMissDiffering_; }

 private:
  // What a line's dynamic programming needs that the weights do not change.
  struct LineTable {
    int First = 0;  // its first cell and the step to the next
    int Step = 1;
    int Length = 0;
    std::vector<int> Colors;  // its dense colours, background first
    // Per clue: the index of its colour in Colors, and whether a clue of
    // the same colour comes before it (so a background cell between).
    std::vector<int> ClueColor;
    std::vector<std::uint8_t> GapBefore;
    std::vector<int> Lengths;
    // Clues 0..k-1 can fill cells [0, i) only for i in [MinEnd[k], MaxEnd[k]].
    std::vector<int> MinEnd, MaxEnd;
    // Per colour index: how many of cells [0, i) may not take it.
    std::vector<int> RefusedBefore;
  };

  // Writes the heaviest filling of every row (or column) under the weights
  // into `picture` (a dense colour per cell); false when a line has none.
  bool Nearest(bool rows, const std::vector<double>& weights, std::vector<int>& picture);
  bool NearestInLine(const LineTable& table, const std::vector<double>& weights,
                     std::vector<int>& picture);

  const FastLines& lines_;
  const GridState& grid_;
  int colorCount_;
  std::uint64_t stallSteps_;
  std::vector<LineTable> tables_;  // rows, then columns
  std::uint64_t steps_ = 0;
  std::uint64_t restarts_ = 0;
  std::vector<int> nearMiss_;
  int nearMissDifferences_ = 0;
  std::vector<int> nearMissDiffering_;
  // Scratch for one line.
  std::vector<double> weightBefore_;
  std::vector<double> background_, blockEnding_;
  std::vector<double> best_;
  std::vector<std::uint8_t> endsBlock_;
};
