/*
 * Tries each colour of an open cell in turn, propagates it and takes it back, then keeps what the
 * trials prove together: colours that led to a conflict go, and so does whatever no surviving
 * trial left in another cell. Run repeats this over the grid until nothing changes or too much
 * work passes without a gain; ProbeRound makes one pass and also picks a cell and colour to guess
 * next. Both go through ProbeCell, which reuses an earlier result while the lines it rested on are
 * unchanged. The per-cell scratch arrays must be back at zero whenever ProbeCell returns.
 */
#include "solver/fast/Prober.h"

#include <algorithm>

Prober::Prober(GridState& grid, Propagator& propagator)
    : grid_(grid),
      propagator_(propagator),
      union_(grid.CellCount(), 0),
      narrowedIn_(grid.CellCount(), 0),
      seenInTrial_(grid.CellCount(), 0),
      rememberedAt_(grid.CellCount(), -1),
      lineSeen_(static_cast<std::size_t>(grid.Rows() + grid.Cols()), 0) {}

// A result still holds while every line solved during its trials has the hash it had then, since
// the trials would run the same way again.
bool Prober::Recall(int cell, Trials& trials) const {
  if (rememberedAt_[cell] < 0) return false;
  const Remembered& kept = remembered_[rememberedAt_[cell]];
  if (!kept.Valid) return false;
  for (const auto& [line, hash] : kept.Lines)
    if (grid_.LineHash(line) != hash) return false;
  trials = kept.Result;
  // Cells elsewhere may have been decided since, so this is worked out anew: a trial that decided
  // 12 cells when 20 were open completes the grid once only 12 are open.
  trials.Completing =
      trials.MostDecided == static_cast<std::size_t>(grid_.OpenCount()) ? trials.MostDeciding : 0;
  return true;
}

void Prober::Remember(int cell, const Trials& trials) {
  if (rememberedAt_[cell] < 0) {
    rememberedAt_[cell] = static_cast<int>(remembered_.size());
    remembered_.emplace_back();
  }
  Remembered& kept = remembered_[rememberedAt_[cell]];
  kept.Valid = true;
  kept.Result = trials;
  kept.Lines.clear();
  // A new stamp per call makes all older marks in lineSeen_ stale without clearing it. The trials
  // are undone by now, so the hashes below describe the state they started from.
  ++cellProbe_;
  for (int line : solvedLines_) {
    if (lineSeen_[line] == cellProbe_) continue;
    lineSeen_[line] = cellProbe_;
    kept.Lines.emplace_back(line, grid_.LineHash(line));
  }
}

// Adds one surviving trial to the union. It must run before the trial is undone, as it reads the
// narrowed cells from the grid. A cell narrowed several times in the trial counts once, so
// narrowedIn_ can be compared with the number of survivors.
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

Prober::Outcome Prober::ProbeCell(int cell, bool& changed, Trials& trials) {
  if (Recall(cell, trials)) return Outcome::Done;
  // Only a probe that changes nothing stores a new result, so the outdated one is switched off
  // first.
  if (rememberedAt_[cell] >= 0) remembered_[rememberedAt_[cell]].Valid = false;
  const ColorSet colors = grid_.At(cell);
  ColorSet refuted = 0;
  int survivors = 0;
  trials = Trials{};
  touched_.clear();
  solvedLines_.clear();
  propagator_.LogSolvedLines(&solvedLines_);
  const bool wasRecording = grid_.Recording();
  // The trials can be undone only from recorded narrowings; the caller's setting comes back on
  // each way out.
  grid_.SetRecording(true);
  for (ColorSet rest = colors; rest != 0; rest &= rest - 1) {
    const ColorSet color = rest & (~rest + 1);
    const std::size_t mark = grid_.Mark();
    const int open = grid_.OpenCount();
    grid_.Narrow(cell, color);
    propagator_.QueueCell(cell);
    ++probes_;
    const Propagator::Outcome outcome = propagator_.Run();
    if (outcome == Propagator::Outcome::Stopped) {
      propagator_.LogSolvedLines(nullptr);
      grid_.Undo(mark);
      grid_.SetRecording(wasRecording);
      // The next probe expects zeros here, so a stopped one clears what its finished trials added.
      for (int t : touched_) union_[t] = 0, narrowedIn_[t] = 0;
      return Outcome::Stopped;
    }
    if (outcome == Propagator::Outcome::Conflict) {
      refuted |= color;
    } else {
      ++survivors;
      const std::size_t narrowings = grid_.Mark() - mark;
      trials.Narrowings += narrowings;
      // Adding 1 keeps a trial without narrowings from zeroing the product; trials with 3 and 5
      // narrowings give 4 * 6 = 24.
      trials.NarrowingProduct *= static_cast<double>(narrowings + 1);
      ++trials.Survivors;
      if (narrowings > trials.MostNarrowings || trials.MostNarrowing == 0) {
        trials.MostNarrowings = narrowings;
        trials.MostNarrowing = color;
      }
      const auto decided = static_cast<std::size_t>(open - grid_.OpenCount());
      // On a tie the later colour wins, as it does for Completing, so Recall arrives at the same
      // colour.
      if (decided >= trials.MostDecided) {
        trials.MostDecided = decided;
        trials.MostDeciding = color;
      }
      if (grid_.AllDecided()) trials.Completing = color;
      Accumulate(mark);
    }
    grid_.Undo(mark);
  }
  grid_.SetRecording(wasRecording);
  propagator_.LogSolvedLines(nullptr);

  // A cell every surviving trial narrowed keeps only the union of their results.
  for (int t : touched_) {
    // If two survivors leave the cell {a} and {b}, it keeps {a, b}. A cell that one survivor did
    // not narrow still has its full set there, so nothing is proved about it.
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
  if (!changed) {
    Remember(cell, trials);
    return Outcome::Done;
  }
  // Proved narrowings are propagated before the next cell is probed, so later trials start from
  // the stronger grid.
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
  bool changedEver = false;
  for (bool changedInRound = true; changedInRound;) {
    changedInRound = false;
    for (int cell = 0; cell < grid_.CellCount(); ++cell) {
      if (IsDecided(grid_.At(cell))) continue;
      bool changed = false;
      Trials trials;
      const Outcome outcome = ProbeCell(cell, changed, trials);
      if (outcome != Outcome::Done) return outcome;
      changedEver = changedEver || changed;
      // One guess decides everything (a checkerboard): probing has nothing
      // to find that the search would not find at once.
      if (!changedEver && trials.Completing != 0) return Outcome::Done;
      if (changed) linesAtLastChange = propagator_.LinesSolved();
      // Ends with Done although open cells may remain unprobed: the budget limits work without
      // gain and promises no fixed point.
      if (propagator_.LinesSolved() - linesAtLastChange > idleBudget) return Outcome::Done;
      changedInRound = changedInRound || changed;
    }
  }
  return Outcome::Done;
}

bool Prober::NextToDecided(int cell) const {
  const int row = cell / grid_.Cols();
  const int col = cell % grid_.Cols();
  // Border cells count as next to decided. Testing for them first also keeps the four neighbour
  // indices below inside the grid.
  return row == 0 || col == 0 || row == grid_.Rows() - 1 || col == grid_.Cols() - 1 ||
         IsDecided(grid_.At(cell - grid_.Cols())) || IsDecided(grid_.At(cell + grid_.Cols())) ||
         IsDecided(grid_.At(cell - 1)) || IsDecided(grid_.At(cell + 1));
}

Prober::Outcome Prober::ProbeRound(Choice& choice, std::uint64_t lineLimit, bool onlyNextToDecided,
                                   std::mt19937* jitter, Score score) {
  choice = Choice{grid_.CellCount(), 0};
  std::size_t best = 0;
  // The limit is compared with the propagator's running total, not with this round's share, and
  // only between cells, so the last probe may overshoot it.
  for (int cell = 0; cell < grid_.CellCount() && propagator_.LinesSolved() < lineLimit; ++cell) {
    if (IsDecided(grid_.At(cell)) || (onlyNextToDecided && !NextToDecided(cell))) continue;
    bool changed = false;
    Trials trials;
    const Outcome outcome = ProbeCell(cell, changed, trials);
    if (outcome != Outcome::Done) return outcome;
    // The probe itself may have decided the cell, which leaves nothing to guess there.
    if (IsDecided(grid_.At(cell))) continue;
    if (trials.Completing != 0) {
      choice = Choice{cell, trials.Completing};
      return Outcome::Done;
    }
    // The mean scaled so that the integer keeps some of its fraction.
    std::size_t rating = score == Score::MeanNarrowing
                             ? trials.Narrowings * 64 / trials.Survivors
                             : static_cast<std::size_t>(std::min(trials.NarrowingProduct, 1e15));
    // Jitter only raises a rating, by a random share of up to kJitter, so that close ratings can
    // change places between rounds.
    if (jitter)
      rating +=
          static_cast<std::size_t>(static_cast<double>(rating) *
                                   std::uniform_real_distribution<double>(0, kJitter)(*jitter));
    // The first rated cell is taken whatever its rating; after that a tie keeps the earlier cell.
    if (choice.Cell == grid_.CellCount() || rating > best) {
      choice = Choice{cell, trials.MostNarrowing};
      best = rating;
    }
  }
  // The chosen cell may have been decided by a narrowing proved after it,
  // or the round ended before it came to an open cell.
  if (choice.Cell == grid_.CellCount() || IsDecided(grid_.At(choice.Cell))) {
    // Falls back to the first open cell with no colour chosen (0). If every cell is decided, Cell
    // stays at CellCount().
    choice = Choice{grid_.CellCount(), 0};
    for (int cell = 0; cell < grid_.CellCount() && choice.Cell == grid_.CellCount(); ++cell)
      if (!IsDecided(grid_.At(cell))) choice.Cell = cell;
  }
  return Outcome::Done;
}
