#include "solver/Build.h"

#include "solver/ClueTables.h"
#include "solver/Deduction.h"
#include "solver/Search.h"
#include "solver/SolverMessages.h"
#include "solver/SolverState.h"

namespace {
std::string Report(TSolverState& s, TDeductionResult result) {
  const bool repaint = s.Settings.PaintingDegree == 3;
  switch (result) {
    case TDeductionResult::Solved:
      if (repaint) s.Host.RepaintPicture();
      s.Host.SetStatusText(1, VariantCountText(1));
      return SolvedMessage();
    case TDeductionResult::Stalled:
      SearchVariants(s);
      return NoMoreVariantsMessage();
    case TDeductionResult::Conflict:
      if (repaint) s.Host.RepaintPicture();
      return ConflictMessage(s.ConflictIsRow, s.ConflictLine, s.ConflictClue);
    case TDeductionResult::Aborted:
      if (repaint) s.Host.RepaintPicture();
      return AbortedMessage();
  }
  return {};
}
}  // namespace

TBuildOutcome RunBuild(TJP& jp, const TSettings& settings, TSolverFlags& flags,
                       TSolverHost& host) {
  TBuildOutcome outcome;
  auto refuse = [&](const std::string& message) {
    host.ShowMessage(message);
    outcome.Message = message;
    return outcome;
  };
  // Refused before anything is touched: the solver could not index such a
  // record, and a clue colour outside the palette has no per-colour list.
  if (!RecordIsWellFormed(jp)) return refuse(BadDataMessage());
  if (auto message = FindBadClueColor(jp)) return refuse(*message);

  MarkAllUndetermined(jp);
  TSolverState state(jp, settings, flags, host);
  if (auto message = PrepareWorkingState(state)) return refuse(*message);
  host.RepaintPicture();
  state.RowDirty.assign(state.RowDirty.size(), true);
  state.ColDirty.assign(state.ColDirty.size(), true);

  const TDeductionResult result = RunDeduction(state);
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
