#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "solver/fast/GridState.h"
#include "solver/fast/SatSearch.h"

// Turns a picture that meets every row's clues but differs in a few cells
// from what the columns want (a near miss of the projection search) into a
// solution close to it: the SAT search with every cell away from the
// differences held to the near miss, the held cells that its refutation
// used set free and the search run again, until a solution turns up or too
// much of the grid is free for the attempt to stay cheap; then once more
// from the start, setting free only those of them next to the free part (a
// near miss that far from every solution is not worth mending).
class NearMissRepair {
 public:
  struct Limits {
    // A call that runs out of these meets a problem hard enough that the
    // projection search finds a nearer miss sooner (at 3000, single calls
    // on 64 x 64 pictures took seconds).
    std::int64_t ConflictsPerCall = 1000;
    double MostFreeShare = 0.5;  // of the grid's cells
  };
  NearMissRepair(const FastLines& lines, const GridState& grid, Limits limits);
  NearMissRepair(const FastLines& lines, const GridState& grid)
      : NearMissRepair(lines, grid, Limits{}) {}
  ~NearMissRepair();

  // nearMiss: a dense colour per cell within the grid's domains;
  // differing: the cells to set free first. A solution, or nothing (also
  // when shouldStop asked to stop).
  std::optional<std::vector<int>> Repair(const std::vector<int>& nearMiss,
                                         const std::vector<int>& differing,
                                         const std::function<bool()>& shouldStop);
  // Repairs tried (a near miss too far off to be worth one is not counted).
  std::uint64_t Attempts() const { return attempts_; }

  // Which of the held cells a refutation used (failed) to set free, given
  // the free ones (isFree, per cell of a rows x cols grid): those next to a
  // free cell, or all when none is. The solver's refutations lean on held
  // cells all over the grid; freeing them all reaches one of many
  // solutions soon, but freed half the grid within a few rounds, far past
  // the one solution 30 cells from a near miss of a 50 x 50 picture;
  // grown at its edge, the free part reached it.
  static std::vector<int> CellsToFree(const std::vector<int>& failed,
                                      const std::vector<std::uint8_t>& isFree, int rows, int cols);

 private:
  const FastLines& lines_;
  const GridState& grid_;
  Limits limits_;
  std::unique_ptr<SatSearch> search_;  // built at the first attempt, kept for the next
  std::uint64_t attempts_ = 0;
};
