#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cli/ScriptedHost.h"
#include "io/ReadResult.h"
#include "model/Matrix.h"
#include "model/Settings.h"
#include "solver/LineResultCache.h"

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

// Which engine solves: the window's step-by-step build, or the fast one
// (line solving, probing and a SAT search; no trace).
enum class SolveEngine { Exact, Fast };

struct SolveOptions {
  std::uint64_t MaxSolutions = 2;  // 0: every solution
  SolveEngine Engine = SolveEngine::Exact;
  bool Trace = false;  // build in trace mode (exact engine only)
  // Whether the puzzle has exactly one solution: looks for two with the
  // fast engine whatever MaxSolutions and Engine say and reports where
  // they differ.
  bool Check = false;
  // The algorithm settings of the build: MinOn, MinNmb, MaxOn and MaxNmb
  // are used (the window's "Алгоритм"); the picture is drawn only at the end.
  Settings Algorithm;
  // Memory for remembered line results (benchmarks compare sizes; 0: none).
  std::size_t LineCacheBytes = LineResultCache::kDefaultBudgetBytes;
};

// Reads a lines-per-pass setting of the command line: "off", or a whole
// number (a sign allowed) brought into 1..127 as the settings dialog's spin
// boxes do with a value typed outside their range. False for anything else.
bool ParseLineCountSetting(const std::string& text, bool& on, std::uint8_t& count);

struct SolveReport {
  std::string File;
  SolveStatus Status = SolveStatus::Unreadable;
  std::string Message;              // what the window would say at the end
  std::uint64_t SolutionCount = 0;  // solutions shown (1 for a solved build)
  ByteGrid Picture;                 // what the window shows at the end
  std::uint32_t TimeMs = 0;         // engine time
  std::uint64_t LinesAnalysed = 0;
  // Conflict: the line and the clue the deduction found contradicted.
  bool ConflictIsRow = false;
  int ConflictLine = 0;
  int ConflictClue = 0;
  // Check with two solutions: the cells (row, column) where they differ.
  std::vector<std::pair<int, int>> DifferingCells;
};

// The cells (row, column), row by row, where two pictures of one shape differ.
std::vector<std::pair<int, int>> DifferingCells(const ByteGrid& a, const ByteGrid& b);

// Reads the file as "Открыть" does and builds it as F9 does with the
// picture drawn only at the end (PaintingDegree 3), or solves it with the
// fast engine (Engine Fast, or Check). Trace texts and
// solutions go to the listener as the build produces them; a build the
// deduction alone finishes gives its picture as solution 1.
SolveReport SolvePuzzleFile(const std::string& path, const SolveOptions& options,
                            SolveListener& listener);

// The same build for a puzzle already read.
SolveReport SolveLoadedPuzzle(const std::string& file, const LoadedPuzzle& loaded,
                              const SolveOptions& options, SolveListener& listener);

// A listener that keeps everything, for callers that want the whole list
// of a small puzzle.
class CollectingListener : public SolveListener {
 public:
  void OnTrace(const std::string& text) override { Trace.push_back(text); }
  void OnSolution(std::uint64_t, const ByteGrid& picture) override { Solutions.push_back(picture); }
  std::vector<std::string> Trace;
  std::vector<ByteGrid> Solutions;
};

// A listener that only lets the build count.
class DiscardingListener : public SolveListener {
 public:
  void OnTrace(const std::string&) override {}
  void OnSolution(std::uint64_t, const ByteGrid&) override {}
};
