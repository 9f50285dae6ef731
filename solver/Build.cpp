/*
 * Carries one build from the clue checks to the final message. RunBuild checks the record before
 * it touches the picture, then prepares the working state, marks the lines dirty and runs the
 * deduction. Report turns the result into a message and starts the search when the deduction
 * stalls. Figures are copied out of the state before it is released.
 */
#include "solver/Build.h"

#include "solver/ClueTables.h"
#include "solver/Deduction.h"
#include "solver/Search.h"
#include "solver/SolverMessages.h"
#include "solver/SolverState.h"

namespace {
std::string Report(SolverState& s, DeductionResult result) {
  // At this degree the deduction paints nothing while it runs, so the picture it leaves is painted
  // here.
  const bool repaint = s.settings.PaintingDegree == 3;
  switch (result) {
    case DeductionResult::Solved:
      if (repaint) s.Host.RepaintPicture();
      s.Host.SetStatusText(1, VariantCountText(1));
      return SolvedMessage();
    case DeductionResult::Stalled:
      SearchVariants(s);
      return NoMoreVariantsMessage();
    case DeductionResult::Conflict:
      if (repaint) s.Host.RepaintPicture();
      return ConflictMessage(s.ConflictIsRow, s.ConflictLine, s.ConflictClue);
    case DeductionResult::Aborted:
      if (repaint) s.Host.RepaintPicture();
      return AbortedMessage();
  }
  return {};
}
}  // namespace

BuildOutcome RunBuild(Puzzle& puzzle, const Settings& settings, SolverFlags& flags,
                      SolverHost& host) {
  BuildOutcome outcome;
  auto refuse = [&](const std::string& message) {
    host.ShowMessage(message);
    outcome.Message = message;
    return outcome;
  };
  // Refused before anything is touched: the solver could not index such a
  // record, and a clue colour outside the palette has no per-colour list.
  if (!RecordIsWellFormed(puzzle)) return refuse(BadDataMessage());
  if (auto message = FindBadClueColor(puzzle)) return refuse(*message);

  MarkAllUndetermined(puzzle);
  SolverState state(puzzle, settings, flags, host);
  // Empty and overfull lines are found only here, so this refusal leaves the picture already
  // undetermined.
  if (auto message = PrepareWorkingState(state)) return refuse(*message);
  host.RepaintPicture();
  state.RowDirty.assign(state.RowDirty.size(), true);
  state.ColDirty.assign(state.ColDirty.size(), true);

  const DeductionResult result = RunDeduction(state);
  // Taken from the deduction alone: a stalled puzzle stays Stalled here whatever the search does.
  outcome.Result = result;
  outcome.Message = Report(state, result);
  host.ShowMessage(outcome.Message);
  outcome.ConflictIsRow = state.ConflictIsRow;
  outcome.ConflictLine = state.ConflictLine;
  outcome.ConflictClue = state.ConflictClue;
  outcome.VariantCount = state.VariantCount;
  outcome.TotalMs = state.BuildTime.Ms;
  outcome.LinesAnalysed = state.LinesAnalysed;
  ReleaseWorkingState(state);
  return outcome;
}
