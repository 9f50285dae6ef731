#include "solver/fast/Propagator.h"

Propagator::Propagator(const FastLines& lines, GridState& grid, std::function<bool()> shouldStop)
    : lines_(lines),
      grid_(grid),
      shouldStop_(std::move(shouldStop)),
      queued_(static_cast<std::size_t>(lines.Rows + lines.Cols), 0) {}

void Propagator::Queue(int lineId) {
  if (queued_[lineId]) return;
  queued_[lineId] = 1;
  queue_.push_back(lineId);
}

void Propagator::QueueAllLines() {
  for (int id = 0; id < lines_.Rows + lines_.Cols; ++id) Queue(id);
}

void Propagator::QueueCell(int cell) {
  Queue(cell / lines_.Cols);
  Queue(lines_.Rows + cell % lines_.Cols);
}

void Propagator::ClearQueue() {
  for (int id : queue_) queued_[id] = 0;
  queue_.clear();
}

bool Propagator::SolveLine(bool isRow, int line) {
  const int n = lines_.Length(isRow);
  ++linesSolved_;
  const int lineId = isRow ? line : lines_.Rows + line;
  if (!solver_.SolveFromPositions(lines_.Clues(isRow, line), grid_.PositionsByColor(lineId), n))
    return false;
  const int first = grid_.CellOf(isRow, line, 0);
  const int step = isRow ? 1 : lines_.Cols;
  const int crossingBase = isRow ? lines_.Rows : 0;
  for (LineMask rest = solver_.Changed(); rest != 0; rest &= rest - 1) {
    const int p = LowestBit(rest);
    grid_.Narrow(first + p * step, solver_.ColorsAt(p));
    Queue(crossingBase + p);
  }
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
