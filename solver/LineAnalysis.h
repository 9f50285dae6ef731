#pragma once
#include <cstdint>

#include "solver/SolverState.h"

// Outcome of one line analysis.
struct LineResult {
  bool Conflict = false;
  // With Conflict: the first clue without an allowed start, or kNoClue (255)
  // when no placement of the clues fits the line.
  std::uint8_t ConflictClue = 0;
  // Without Conflict: crossing lines marked for re-examination (0 .. n).
  int LineMarks = 0;
};

// Examines one row or column against its clues, its decided cells and the
// colours the crossing lines still allow, and writes back what follows:
// certain cells into the picture, the line's narrowed span lists, its redraw
// flag and the dirty flags of the crossing lines it affected. A conflict
// writes nothing. Counts itself in LinesAnalysed.
LineResult AnalyzeLine(SolverState& s, LineKind kind, int index);
