#include "solver/fast/GuessSearch.h"

GuessSearch::GuessSearch(GridState& grid, Propagator& propagator, std::uint64_t lineBudget)
    : grid_(grid), propagator_(propagator), lineBudget_(lineBudget) {}

int GuessSearch::NextOpenCell(int from) const {
  while (from < grid_.CellCount() && IsDecided(grid_.At(from))) ++from;
  return from;
}

bool GuessSearch::Advance(Guess& guess, Propagator::Outcome& outcome) {
  while (guess.Untried != 0) {
    const ColorSet color = guess.Untried & (~guess.Untried + 1);
    guess.Untried &= ~color;
    grid_.Undo(guess.Mark);
    grid_.Narrow(guess.Cell, color);
    propagator_.QueueCell(guess.Cell);
    outcome = propagator_.Run();
    if (outcome != Propagator::Outcome::Conflict) return true;
  }
  grid_.Undo(guess.Mark);
  return false;
}

GuessSearch::Outcome GuessSearch::Run(const std::function<bool(const GridState&)>& visit) {
  const std::size_t start = grid_.Mark();
  const std::uint64_t linesAtStart = propagator_.LinesSolved();
  grid_.SetRecording(true);
  const auto finish = [&](Outcome outcome) {
    if (outcome == Outcome::GaveUp || outcome == Outcome::Stopped) grid_.Undo(start);
    grid_.SetRecording(false);
    guesses_.clear();
    return outcome;
  };
  int cell = NextOpenCell(0);
  for (;;) {
    if (cell == grid_.CellCount()) {
      if (!visit(grid_)) return finish(Outcome::Enough);
    } else {
      guesses_.push_back({cell, grid_.At(cell), grid_.Mark()});
    }
    // The next colour of the deepest guess that has one left.
    for (;;) {
      if (guesses_.empty()) return finish(Outcome::Exhausted);
      if (propagator_.LinesSolved() - linesAtStart >= lineBudget_) return finish(Outcome::GaveUp);
      Propagator::Outcome outcome = Propagator::Outcome::Done;
      if (Advance(guesses_.back(), outcome)) {
        if (outcome == Propagator::Outcome::Stopped) return finish(Outcome::Stopped);
        break;
      }
      guesses_.pop_back();
    }
    // Cells before the deepest guess's cell were decided when it was made.
    cell = NextOpenCell(guesses_.back().Cell);
  }
}
