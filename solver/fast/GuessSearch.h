#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "solver/fast/Prober.h"
#include "solver/fast/Propagator.h"

// A depth-first search by guessing: at each node every open cell is probed
// (which narrows what the trials prove and finds dead ends before any guess
// is made), the cell whose trials decide the most takes each of its colours
// in turn, the grid is propagated, and the search goes deeper until every
// cell is decided (a solution) or a line cannot be filled. The colours of a
// guess split its node's solutions, so each solution is met once. Where
// guesses decide much of the grid (a checkerboard, a picture with few open
// regions, a random picture of a few colours) it finds the solutions at
// once, without building a SAT instance of the whole grid; where it does
// not, it gives up after a budget of line solutions, takes its guesses back
// and leaves the rest to the SAT search.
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
    ColorSet First;    // the colour to try first, when still untried
    std::size_t Mark;  // the grid before the guess
  };
  // Tries the untried colours of a guess until one propagates without a
  // contradiction (true; outcome Done or Stopped); false when none is left,
  // with the grid as before the guess.
  bool Advance(Guess& guess, Propagator::Outcome& outcome);

  GridState& grid_;
  Propagator& propagator_;
  Prober prober_;
  std::uint64_t lineBudget_;
  std::vector<Guess> guesses_;
};
