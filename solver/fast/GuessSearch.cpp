/*
 * Runs a depth-first search on an explicit stack of guesses instead of by recursion. In each round
 * Choose names a cell to guess, a solution or a dead end, and Advance then moves the deepest guess
 * to its next colour, while guesses with none left are popped. Marks in the grid's trail take the
 * work back, so recording stays on for the whole run.
 */
#include "solver/fast/GuessSearch.h"

GuessSearch::GuessSearch(GridState& grid, Propagator& propagator, std::uint64_t lineBudget,
                         CellChoice cellChoice, std::mt19937* jitter)
    : grid_(grid),
      propagator_(propagator),
      prober_(grid, propagator),
      lineBudget_(lineBudget),
      cellChoice_(cellChoice),
      jitter_(jitter) {}

int GuessSearch::NextOpenCell(int from) const {
  while (from < grid_.CellCount() && IsDecided(grid_.At(from))) ++from;
  return from;
}

Prober::Outcome GuessSearch::Choose(Prober::Choice& choice, std::uint64_t lineLimit) {
  if (cellChoice_ != CellChoice::FirstOpen)
    return prober_.ProbeRound(
        choice, lineLimit, cellChoice_ == CellChoice::MostDecidingNextToDecided, jitter_, score_);
  // Cells before the deepest guess's cell were decided when it was made.
  choice = Prober::Choice{NextOpenCell(guesses_.empty() ? 0 : guesses_.back().Cell), 0};
  if (follow_ && choice.Cell < grid_.CellCount()) choice.First = ColorBit((*follow_)[choice.Cell]);
  return Prober::Outcome::Done;
}

bool GuessSearch::Advance(Guess& guess, Propagator::Outcome& outcome) {
  while (guess.Untried != 0) {
    // The preferred colour goes first, then the lowest bit left: Untried 0b110 with First 0b100
    // gives 0b100, then 0b010. A First of 0 means lowest first throughout.
    const ColorSet color =
        (guess.First & guess.Untried) ? guess.First : guess.Untried & (~guess.Untried + 1);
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
  // The propagator's count runs on across searches, so the limit is absolute: 300 lines already
  // solved and a budget of 500 give 800.
  const std::uint64_t lineLimit = propagator_.LinesSolved() + lineBudget_;
  grid_.SetRecording(true);
  const auto finish = [&](Outcome outcome) {
    if (outcome == Outcome::GaveUp || outcome == Outcome::Stopped) grid_.Undo(start);
    grid_.SetRecording(false);
    guesses_.clear();
    return outcome;
  };
  for (;;) {
    Prober::Choice choice;
    switch (Choose(choice, lineLimit)) {
      case Prober::Outcome::Stopped:
        return finish(Outcome::Stopped);
      case Prober::Outcome::Contradiction:
        // A dead node gets no guess of its own; as after a visited solution, the loop below moves
        // an earlier guess on.
        break;
      case Prober::Outcome::Done:
        if (choice.Cell == grid_.CellCount()) {
          if (!visit(grid_)) return finish(Outcome::Enough);
        } else {
          guesses_.push_back({choice.Cell, grid_.At(choice.Cell), choice.First, grid_.Mark()});
        }
        break;
    }
    // The next colour of the deepest guess that has one left.
    for (;;) {
      if (guesses_.empty()) return finish(Outcome::Exhausted);
      // Tested after the empty stack, so a search that finishes just over its budget still ends as
      // Exhausted.
      if (propagator_.LinesSolved() >= lineLimit) return finish(Outcome::GaveUp);
      Propagator::Outcome outcome = Propagator::Outcome::Done;
      if (Advance(guesses_.back(), outcome)) {
        if (outcome == Propagator::Outcome::Stopped) return finish(Outcome::Stopped);
        break;
      }
      guesses_.pop_back();
    }
  }
}
