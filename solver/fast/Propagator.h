#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "solver/fast/GridState.h"
#include "solver/fast/LineMemo.h"
#include "solver/fast/LineSolver.h"

// Solves changed lines until nothing changes: a line whose cells were
// narrowed is queued, solved completely, and the crossing lines of the
// cells it narrows are queued in turn.
class Propagator {
 public:
  enum class Outcome { Done, Conflict, Stopped };

  Propagator(const FastLines& lines, GridState& grid, std::function<bool()> shouldStop);

  void QueueAllLines();
  // Queues the row and the column of a cell.
  void QueueCell(int cell);
  void ClearQueue();
  Outcome Run();

  // After Conflict: the line that could not be filled.
  bool ConflictIsRow() const { return conflictIsRow_; }
  int ConflictLine() const { return conflictLine_; }
  int ConflictClue() const { return conflictClue_; }
  std::uint64_t LinesSolved() const { return linesSolved_; }
  // While set, the id of every line solved (rows first, then columns) is
  // appended to it, repeats included.
  void LogSolvedLines(std::vector<int>* log) { solvedLog_ = log; }
  bool StopRequested() const { return shouldStop_ && shouldStop_(); }

 private:
  void Queue(int lineId);
  bool SolveLine(bool isRow, int line);
  // Narrows the cells of the line whose positions changed to what
  // colorsAt(position) gives, and queues their crossing lines.
  template <typename ColorsAt>
  void Apply(bool isRow, int line, LineMask changed, ColorsAt colorsAt);

  const FastLines& lines_;
  GridState& grid_;
  std::function<bool()> shouldStop_;
  LineSolver solver_;
  LineMemo memo_;
  std::deque<int> queue_;  // rows 0..Rows-1, then columns
  std::vector<std::uint8_t> queued_;
  bool conflictIsRow_ = false;
  int conflictLine_ = 0;
  int conflictClue_ = 0;
  std::uint64_t linesSolved_ = 0;
  std::vector<int>* solvedLog_ = nullptr;
  // Checking for a stop on every line would cost more than the lines; the
  // count goes on across runs, since a probe's run may solve only a few.
  static constexpr unsigned kLinesPerStopCheck = 64;
  unsigned sinceStopCheck_ = 0;
};
