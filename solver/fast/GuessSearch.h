#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "solver/fast/Propagator.h"

// A depth-first search by guessing: the first undetermined cell takes each
// of its colours in turn, the grid is propagated, and the search goes deeper
// until every cell is decided (a solution) or a line cannot be filled. Where
// one guess decides much of the grid (a checkerboard, a picture with few
// open regions) it finds the solutions at once, without building a SAT
// instance of the whole grid; where it does not, it gives up after a budget
// of line solutions, takes its guesses back and leaves the rest to the SAT
// search.
class GuessSearch {
 public:
  enum class Outcome {
    Exhausted,  // every solution was given
    Enough,     // the visitor asked for no more
    GaveUp,     // over the budget; the grid is as it was before Run
    Stopped,    // the propagator was asked to stop; the grid is as before Run
  };

  GuessSearch(GridState& grid, Propagator& propagator, std::uint64_t lineBudget);
  // Calls visit with the grid holding each solution (every cell decided);
  // visit returns false when no more are wanted. The grid must be
  // propagated, without a contradiction, when Run starts.
  Outcome Run(const std::function<bool(const GridState&)>& visit);

 private:
  struct Guess {
    int Cell;
    ColorSet Untried;  // colours of the cell not tried yet at this guess
    std::size_t Mark;  // the grid before the guess
  };
  // The first undetermined cell at or after `from`, or CellCount().
  int NextOpenCell(int from) const;
  // Tries the untried colours of a guess until one propagates without a
  // contradiction (true; outcome Done or Stopped); false when none is left,
  // with the grid as before the guess.
  bool Advance(Guess& guess, Propagator::Outcome& outcome);

  GridState& grid_;
  Propagator& propagator_;
  std::uint64_t lineBudget_;
  std::vector<Guess> guesses_;
};
