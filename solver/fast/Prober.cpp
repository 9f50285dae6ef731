#include "solver/fast/Prober.h"

Prober::Prober(GridState& grid, Propagator& propagator)
    : grid_(grid),
      propagator_(propagator),
      union_(grid.CellCount(), 0),
      narrowedIn_(grid.CellCount(), 0),
      seenInTrial_(grid.CellCount(), 0) {}

void Prober::Accumulate(std::size_t mark) {
  ++trial_;
  grid_.ForEachNarrowedSince(mark, [&](int cell) {
    if (seenInTrial_[cell] == trial_) return;
    seenInTrial_[cell] = trial_;
    if (narrowedIn_[cell] == 0) touched_.push_back(cell);
    ++narrowedIn_[cell];
    union_[cell] |= grid_.At(cell);
  });
}

Prober::Outcome Prober::ProbeCell(int cell, bool& changed) {
  const ColorSet colors = grid_.At(cell);
  ColorSet refuted = 0;
  int survivors = 0;
  touched_.clear();
  grid_.SetRecording(true);
  for (ColorSet rest = colors; rest != 0; rest &= rest - 1) {
    const ColorSet color = rest & (~rest + 1);
    const std::size_t mark = grid_.Mark();
    grid_.Narrow(cell, color);
    propagator_.QueueCell(cell);
    ++probes_;
    const Propagator::Outcome outcome = propagator_.Run();
    if (outcome == Propagator::Outcome::Stopped) {
      grid_.Undo(mark);
      grid_.SetRecording(false);
      for (int t : touched_) union_[t] = 0, narrowedIn_[t] = 0;
      return Outcome::Stopped;
    }
    if (outcome == Propagator::Outcome::Conflict) {
      refuted |= color;
    } else {
      ++survivors;
      Accumulate(mark);
    }
    grid_.Undo(mark);
  }
  grid_.SetRecording(false);

  // A cell every surviving trial narrowed keeps only the union of their results.
  for (int t : touched_) {
    if (survivors > 0 && narrowedIn_[t] == survivors && grid_.Narrow(t, union_[t])) {
      changed = true;
      propagator_.QueueCell(t);
    }
    union_[t] = 0;
    narrowedIn_[t] = 0;
  }
  if (survivors == 0) return Outcome::Contradiction;
  if (refuted != 0 && grid_.Narrow(cell, ~refuted)) {
    changed = true;
    propagator_.QueueCell(cell);
  }
  if (!changed) return Outcome::Done;
  switch (propagator_.Run()) {
    case Propagator::Outcome::Conflict:
      return Outcome::Contradiction;
    case Propagator::Outcome::Stopped:
      return Outcome::Stopped;
    case Propagator::Outcome::Done:
      break;
  }
  return Outcome::Done;
}

Prober::Outcome Prober::Run() {
  const std::uint64_t idleBudget =
      kIdleLinesPerCell * static_cast<std::uint64_t>(grid_.CellCount());
  std::uint64_t linesAtLastChange = propagator_.LinesSolved();
  for (bool changedInRound = true; changedInRound;) {
    changedInRound = false;
    for (int cell = 0; cell < grid_.CellCount(); ++cell) {
      if (IsDecided(grid_.At(cell))) continue;
      bool changed = false;
      const Outcome outcome = ProbeCell(cell, changed);
      if (outcome != Outcome::Done) return outcome;
      if (changed) linesAtLastChange = propagator_.LinesSolved();
      if (propagator_.LinesSolved() - linesAtLastChange > idleBudget) return Outcome::Done;
      changedInRound = changedInRound || changed;
    }
  }
  return Outcome::Done;
}
