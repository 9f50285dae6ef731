#include "solver/fastbuild/FastBuild.h"

#include <optional>

#include "solver/ClueTables.h"
#include "solver/SearchControls.h"
#include "solver/SolverMessages.h"
#include "solver/fast/FastSolve.h"

namespace {
class FastBuild {
 public:
  FastBuild(Puzzle& puzzle, SolverFlags& flags, SolverHost& host)
      : puzzle_(puzzle), flags_(flags), host_(host), startMs_(host.NowMs()) {}

  BuildOutcome Run() {
    BuildOutcome outcome;
    flags_.CancelRequested = false;
    FastResult result;
    {
      SearchControls controls(host_);
      FastOptions options;
      options.MaxSolutions = 0;
      options.OnSolution = [this](std::uint64_t, const ByteGrid& picture) {
        return OnSolution(picture);
      };
      options.ShouldStop = [this] { return CancelAsked(); };
      result = SolveFast(puzzle_, options);
      // Whether a held solution needed a search is known now.
      if (held_ && !stopped_ && result.Status != FastStatus::Solved &&
          result.Status != FastStatus::Cancelled)
        Show(*held_, true);
    }
    ShowTime();
    outcome.VariantCount = shown_;
    outcome.TotalMs = EngineMs();
    outcome.Message = Finish(result, outcome);
    host_.ShowMessage(outcome.Message);
    return outcome;
  }

 private:
  // The engine does not say whether a solution came from its search until
  // it answers, and a solution decided without search gets no question; so
  // each solution is held until the next one arrives or the engine answers.
  FastNext OnSolution(const ByteGrid& picture) {
    if (CancelAsked()) return FastNext::Stop;
    if (held_ && !Show(*held_, true)) return FastNext::Stop;
    held_ = picture;
    return FastNext::Continue;
  }

  // The Cancel button reaches the build through the window's messages.
  bool CancelAsked() {
    host_.ProcessMessages();
    if (flags_.CancelRequested) stopped_ = true;
    return flags_.CancelRequested;
  }

  // Puts a solution on the picture; with a question, false when the user
  // wants no further one.
  bool Show(const ByteGrid& picture, bool ask) {
    puzzle_.Picture = picture;
    ++shown_;
    host_.SetStatusText(1, VariantCountText(shown_));
    ShowTime();
    host_.RepaintPicture();
    if (!ask) return true;
    const std::uint32_t askedMs = host_.NowMs();
    const bool more = host_.Confirm(NextVariantQuestion());
    waitedMs_ += host_.NowMs() - askedMs;
    stopped_ = !more;
    return more;
  }

  // The engine's time: the time the questions stood open is the user's.
  std::uint32_t EngineMs() { return host_.NowMs() - startMs_ - waitedMs_; }
  void ShowTime() { host_.SetStatusText(0, BuildTimeText(EngineMs())); }

  std::string Finish(const FastResult& result, BuildOutcome& outcome) {
    switch (result.Status) {
      case FastStatus::Invalid:
        return result.Message;
      case FastStatus::Conflict:
        puzzle_.Picture = result.Picture;
        host_.RepaintPicture();
        outcome.Result = DeductionResult::Conflict;
        outcome.ConflictIsRow = result.ConflictIsRow;
        outcome.ConflictLine = static_cast<std::uint8_t>(result.ConflictLine);
        outcome.ConflictClue =
            result.ConflictClue < 0 ? kNoClue : static_cast<std::uint8_t>(result.ConflictClue);
        return ConflictMessage(outcome.ConflictIsRow, outcome.ConflictLine, outcome.ConflictClue);
      case FastStatus::Solved:
        if (held_) Show(*held_, false);
        outcome.VariantCount = shown_;
        outcome.Result = DeductionResult::Solved;
        return SolvedMessage();
      default:
        // As after the step-by-step search: the last solution shown stays,
        // or, with none shown, what was decided without guessing.
        if (shown_ == 0) {
          puzzle_.Picture = result.Picture;
          host_.RepaintPicture();
        }
        outcome.Result = DeductionResult::Stalled;
        return NoMoreVariantsMessage();
    }
  }

  Puzzle& puzzle_;
  SolverFlags& flags_;
  SolverHost& host_;
  const std::uint32_t startMs_;
  std::uint32_t waitedMs_ = 0;
  std::optional<ByteGrid> held_;
  bool stopped_ = false;  // by the Cancel button or "Отмена"
  std::uint32_t shown_ = 0;
};
}  // namespace

BuildOutcome RunFastBuild(Puzzle& puzzle, SolverFlags& flags, SolverHost& host) {
  BuildOutcome outcome;
  // The record checks of the step-by-step build, before anything is touched.
  std::optional<std::string> refusal;
  if (!RecordIsWellFormed(puzzle))
    refusal = BadDataMessage();
  else
    refusal = FindBadClueColor(puzzle);
  if (refusal) {
    host.ShowMessage(*refusal);
    outcome.Message = *refusal;
    return outcome;
  }
  MarkAllUndetermined(puzzle);
  host.RepaintPicture();
  return FastBuild(puzzle, flags, host).Run();
}
