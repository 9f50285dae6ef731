/*
 * Narrows the grid to a fixed point by solving queued lines one at a time. Run takes a line id
 * from the front, SolveLine gets its result from the memo or the line solver, and Apply writes the
 * narrowed cells and queues the lines crossing them. Rows and columns share one id range, rows
 * first. Callers queue lines before Run; a conflict empties the queue, while a stop leaves it in
 * place.
 */
#include "solver/fast/Propagator.h"

#include <array>

Propagator::Propagator(const FastLines& lines, GridState& grid, std::function<bool()> shouldStop)
    : lines_(lines),
      grid_(grid),
      shouldStop_(std::move(shouldStop)),
      memo_(lines),
      queued_(static_cast<std::size_t>(lines.Rows + lines.Cols), 0) {}

void Propagator::Queue(int lineId) {
  if (queued_[lineId]) return;
  queued_[lineId] = 1;
  queue_.push_back(lineId);
}

void Propagator::QueueAllLines() {
  for (int id = 0; id < lines_.Rows + lines_.Cols; ++id) Queue(id);
}

// With 4 rows and 5 columns, cell 13 queues row 2 (id 2) and column 3 (id 4 + 3 = 7).
void Propagator::QueueCell(int cell) {
  Queue(cell / lines_.Cols);
  Queue(lines_.Rows + cell % lines_.Cols);
}

void Propagator::ClearQueue() {
  for (int id : queue_) queued_[id] = 0;
  queue_.clear();
}

template <typename ColorsAt>
void Propagator::Apply(bool isRow, int line, LineMask changed, ColorsAt colorsAt) {
  const int first = grid_.CellOf(isRow, line, 0);
  const int step = isRow ? 1 : lines_.Cols;
  const int crossingBase = isRow ? lines_.Rows : 0;
  // Each pass clears the lowest set bit, so only changed positions are visited.
  for (LineMask rest = changed; rest != 0; rest &= rest - 1) {
    const int p = LowestBit(rest);
    grid_.Narrow(first + p * step, colorsAt(p));
    Queue(crossingBase + p);
  }
}

bool Propagator::SolveLine(bool isRow, int line) {
  ++linesSolved_;
  const int lineId = isRow ? line : lines_.Rows + line;
  if (solvedLog_) solvedLog_->push_back(lineId);
  const LineMask* positions = grid_.PositionsByColor(lineId);
  const std::uint64_t hash = grid_.LineHash(lineId);
  const std::vector<int>& colors = memo_.Colors(lineId);
  LineMemo::Solution kept;
  if (!memo_.Find(lineId, hash, positions, kept)) {
    const bool fits =
        solver_.SolveFromPositions(lines_.Clues(isRow, line), positions, lines_.Length(isRow));
    conflictClue_ = solver_.FailedClue();
    std::array<LineMask, LineMemo::kMaxColors> fillable{};
    for (std::size_t i = 0; fits && i < colors.size(); ++i)
      fillable[i] = solver_.Fillable(colors[i]);
    // Must precede Apply: the result belongs to the hash and positions the line had before
    // narrowing. Failures are kept too, with their clue.
    memo_.Keep(lineId, hash, positions, fits, conflictClue_, solver_.Changed(), fillable.data());
    if (!fits) return false;
    Apply(isRow, line, solver_.Changed(), [&](int p) { return solver_.ColorsAt(p); });
    return true;
  }
  if (!kept.Fits) {
    conflictClue_ = kept.FailedClue;
    return false;
  }
  Apply(isRow, line, kept.Changed, [&](int p) {
    ColorSet cell = 0;
    for (std::size_t i = 0; i < colors.size(); ++i)
      if (HasBit(kept.Fillable[i], p)) cell |= ColorBit(colors[i]);
    return cell;
  });
  return true;
}

Propagator::Outcome Propagator::Run() {
  while (!queue_.empty()) {
    if (++sinceStopCheck_ == kLinesPerStopCheck) {
      sinceStopCheck_ = 0;
      if (StopRequested()) return Outcome::Stopped;
    }
    const int id = queue_.front();
    queue_.pop_front();
    // Cleared before solving, since ClearQueue resets only ids still queued; otherwise a
    // conflicting line could never be queued again.
    queued_[id] = 0;
    const bool isRow = id < lines_.Rows;
    const int line = isRow ? id : id - lines_.Rows;
    if (!SolveLine(isRow, line)) {
      ClearQueue();
      conflictIsRow_ = isRow;
      conflictLine_ = line;
      return Outcome::Conflict;
    }
  }
  return Outcome::Done;
}
