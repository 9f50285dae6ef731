#pragma once
#include <cstdint>
#include <vector>

#include "solver/fast/Propagator.h"

// Probing: each colour an undetermined cell may take is tried in turn and
// propagated. A colour that leads to a contradiction is removed from the
// cell; what every surviving colour agrees on (the union, per cell, of what
// each trial left) is kept. Repeats until a whole round changes nothing,
// or until probing has spent kIdleLinesPerCell line solutions per cell
// without narrowing anything: then the search, which is complete anyway,
// takes over (on random pictures with many solutions and on checkerboards
// probing rarely gains anything, and a round costs a propagation per cell).
class Prober {
 public:
  enum class Outcome { Done, Contradiction, Stopped };

  static constexpr std::uint64_t kIdleLinesPerCell = 5;

  Prober(GridState& grid, Propagator& propagator);
  Outcome Run();
  std::uint64_t Probes() const { return probes_; }

 private:
  // Probes one cell; sets changed when the grid was narrowed.
  Outcome ProbeCell(int cell, bool& changed);
  // Adds what the trial since the mark left to the per-cell unions.
  void Accumulate(std::size_t mark);

  GridState& grid_;
  Propagator& propagator_;
  std::uint64_t probes_ = 0;
  // Per cell: the union of what the surviving trials left, the number of
  // trials that narrowed it, and the trial that last counted it.
  std::vector<ColorSet> union_;
  std::vector<int> narrowedIn_;
  std::vector<std::uint32_t> seenInTrial_;
  std::vector<int> touched_;
  std::uint32_t trial_ = 0;
};
