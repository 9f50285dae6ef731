/*
 * Runs the fast engine on a puzzle and turns its result into the report the command line prints.
 * Each picture goes to the listener as it is found and is also remembered as the last one shown.
 * Once the engine returns, its status is mapped to a SolveStatus, with Cancelled becoming Aborted,
 * and the same status picks the message.
 */
#include "cli/FastReport.h"

#include <chrono>

#include "solver/SolverMessages.h"
#include "solver/fast/FastSolve.h"

namespace {
SolveStatus StatusOf(FastStatus status) {
  switch (status) {
    case FastStatus::Solved:
      return SolveStatus::Solved;
    case FastStatus::Unique:
      return SolveStatus::Unique;
    case FastStatus::Multiple:
      return SolveStatus::Multiple;
    case FastStatus::Found:
      return SolveStatus::Found;
    case FastStatus::None:
      return SolveStatus::None;
    case FastStatus::Conflict:
      return SolveStatus::Conflict;
    case FastStatus::Invalid:
      return SolveStatus::Invalid;
    case FastStatus::Cancelled:
      return SolveStatus::Aborted;
  }
  return SolveStatus::Aborted;
}

std::string MessageOf(const FastResult& result) {
  switch (result.Status) {
    case FastStatus::Solved:
      return SolvedMessage();
    case FastStatus::Conflict:
      return ConflictMessage(result.ConflictIsRow, result.ConflictLine, result.ConflictClue);
    case FastStatus::Invalid:
      return result.Message;
    case FastStatus::Cancelled:
      return AbortedMessage();
    // Unique, Multiple, Found and None end with the same text, so only the status tells them
    // apart.
    default:
      return NoMoreVariantsMessage();
  }
}
}  // namespace

void SolveWithFastEngine(const Puzzle& puzzle, const SolveOptions& options, SolveListener& listener,
                         SolveReport& report) {
  ByteGrid lastShown;
  FastOptions fast;
  fast.MaxSolutions = options.MaxSolutions;
  // Runs inside SolveFast below, so the captured locals are still alive. It never asks to stop:
  // the limit is left to MaxSolutions.
  fast.OnSolution = [&](std::uint64_t number, const ByteGrid& picture) {
    listener.OnSolution(number, picture);
    lastShown = picture;
    return FastNext::Continue;
  };
  const auto start = std::chrono::steady_clock::now();
  const FastResult result = SolveFast(puzzle, fast);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  report.TimeMs = static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  report.Status = StatusOf(result.Status);
  report.Message = MessageOf(result);
  report.SolutionCount = result.SolutionCount;
  report.LinesAnalysed = result.LinesSolved;
  // lastShown stays empty when no solution was reported, and then the engine's own picture is
  // used.
  report.Picture = lastShown.empty() ? result.Picture : lastShown;
  // Has to follow the line above, because it replaces that choice with the puzzle's picture.
  if (result.Status == FastStatus::Invalid) report.Picture = puzzle.Picture;
  report.ConflictIsRow = result.ConflictIsRow;
  report.ConflictLine = result.ConflictLine;
  report.ConflictClue = result.ConflictClue;
}
