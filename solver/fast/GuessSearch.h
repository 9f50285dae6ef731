#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "solver/fast/Prober.h"
#include "solver/fast/Propagator.h"

// A depth-first search by guessing: an open cell takes each of its colours
// in turn, the grid is propagated, and the search goes deeper until every
// cell is decided (a solution) or a line cannot be filled. The colours of a
// guess split its node's solutions, so each solution is met once. Where it
// does not finish within a budget of line solutions, it takes its guesses
// back and leaves the rest to the caller (the SAT search).
//
// Two ways to choose the cell: the first open one, which costs nothing and
// finds the solutions at once where one guess decides much of the grid (a
// checkerboard, a picture with few open regions); or, at each node, probing
// every open cell (or only those beside decided ones, cheaper, and on
// other pictures luckier) and guessing the one whose trials decide the most. The
// probing finds dead ends before they are entered and keeps the search
// shallow on small random pictures of few colours, which have many
// solutions and few lines that decide anything; a round costs a propagation
// per open cell, which on large grids costs more than the SAT search.
class GuessSearch {
 public:
  enum class Outcome {
    Exhausted,  // every solution was given
    Enough,     // the visitor asked for no more
    GaveUp,     // over the budget; the grid is as it was before Run
    Stopped,    // the propagator was asked to stop; the grid is as before Run
  };

  enum class CellChoice { FirstOpen, MostDeciding, MostDecidingNextToDecided };

  // jitter (probing choices only): varies the choice among cells of nearly
  // equal promise (see Prober::ProbeRound).
  GuessSearch(GridState& grid, Propagator& propagator, std::uint64_t lineBudget,
              CellChoice cellChoice, std::mt19937* jitter = nullptr);
  // With FirstOpen: tries first in each cell its colour in `picture` (a
  // dense colour per cell, kept by the caller), so that a search guided by
  // a known solution meets it at once and then the solutions nearest it.
  void FollowPicture(const std::vector<int>& picture) { follow_ = &picture; }
  // With a probing choice: how a round rates the cells (see Prober::Score).
  void RateBy(Prober::Score score) { score_ = score; }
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
  // The first undetermined cell at or after `from`, or CellCount().
  int NextOpenCell(int from) const;
  // The cell to guess at a node (the grid propagated); Contradiction when
  // probing proves the node dead. Cell is CellCount() for a solution.
  Prober::Outcome Choose(Prober::Choice& choice, std::uint64_t lineLimit);
  // Tries the untried colours of a guess until one propagates without a
  // contradiction (true; outcome Done or Stopped); false when none is left,
  // with the grid as before the guess.
  bool Advance(Guess& guess, Propagator::Outcome& outcome);

  GridState& grid_;
  Propagator& propagator_;
  Prober prober_;
  std::uint64_t lineBudget_;
  CellChoice cellChoice_;
  std::mt19937* jitter_;
  std::vector<Guess> guesses_;
  const std::vector<int>* follow_ = nullptr;
  Prober::Score score_ = Prober::Score::MeanNarrowing;
};
