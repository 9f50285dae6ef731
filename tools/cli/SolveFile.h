#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "io/ReadResult.h"
#include "model/Matrix.h"

// How one puzzle file came out, in the words of the command line.
enum class SolveStatus {
  Solved,      // the deduction alone decided every cell
  Unique,      // the search ran out after exactly one solution
  Multiple,    // the search found two or more
  Found,       // one solution, and the search was stopped there by the limit
  None,        // the search ran out without a solution
  Conflict,    // the clues contradict each other
  Invalid,     // a clue check refused the clues before the build
  Aborted,     // the build was cancelled (the scripted host never does it)
  Unreadable,  // the file could not be read or was refused
};

const char* StatusName(SolveStatus status);
// 0 when the puzzle has a solution, 1 when it has none or its clues are
// wrong, 2 when the file could not be read.
int ExitCodeOf(SolveStatus status);

struct SolveOptions {
  unsigned MaxSolutions = 2;  // 0: every solution
  bool Trace = false;         // build in trace mode and keep the texts
};

struct SolveReport {
  std::string File;
  SolveStatus Status = SolveStatus::Unreadable;
  std::string Message;              // what the window would say at the end
  std::vector<ByteGrid> Solutions;  // every solution shown, in order
  ByteGrid Picture;                 // what the window shows at the end
  std::uint32_t TimeMs = 0;         // engine time
  std::uint64_t LinesAnalysed = 0;
  std::vector<std::string> Trace;
};

// Reads the file as "Открыть" does and builds it as F9 does with the
// picture drawn only at the end (PaintingDegree 3).
SolveReport SolvePuzzleFile(const std::string& path, const SolveOptions& options);

// The same build for a puzzle already read.
SolveReport SolveLoadedPuzzle(const std::string& file, const LoadedPuzzle& loaded,
                              const SolveOptions& options);
