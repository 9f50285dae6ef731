/*
 * Answers the solver's questions in place of a user. The next-variant question marks a solution,
 * which is read from the shared puzzle at that moment; other texts are passed on as trace.
 */
#include "cli/ScriptedHost.h"

#include "solver/SolverMessages.h"

ScriptedHost::ScriptedHost(const Puzzle& puzzle, std::uint64_t maxSolutions,
                           SolveListener& listener)
    : puzzle_(puzzle), maxSolutions_(maxSolutions), listener_(listener) {}

bool ScriptedHost::Confirm(const std::string& text) {
  if (text != NextVariantQuestion()) {
    // A trace confirmation: the build goes on line after line.
    listener_.OnTrace(text);
    return true;
  }
  listener_.OnSolution(++solutions_, puzzle_.Picture);
  // With a limit of 2, the first question returns true and the second false. Zero never stops the
  // search.
  if (maxSolutions_ != 0 && solutions_ >= maxSolutions_) {
    stoppedAtLimit_ = true;
    return false;
  }
  return true;
}

std::uint32_t ScriptedHost::NowMs() {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}
