#include "solver/Search.h"

#include "solver/Deduction.h"
#include "solver/SearchControls.h"
#include "solver/SearchStack.h"
#include "solver/SolverMessages.h"

namespace {
// Unlinks the top guess record; iterative release keeps deep searches off
// the call stack.
void DropTopGuess(Search& search) {
  std::unique_ptr<Guess> top = std::move(search.GuessTop);
  search.GuessTop = std::move(top->Next);
}

void UpdateCandidates(Search& search) {
  if (search.Rebuild) {
    search.Rebuild = false;
    RebuildCandidates(search.Work, search.S.puzzle);
  } else {
    DropKnownCandidates(search.Work, search.S.puzzle);
  }
}

void ShowSolution(Search& search) {
  SolverState& s = search.S;
  SavePicture(search);
  ++s.VariantCount;
  s.Host.SetStatusText(1, VariantCountText(s.VariantCount));
  if (s.settings.PaintingDegree == 3) s.Host.RepaintPicture();
  if (s.Host.Confirm(NextVariantQuestion())) {
    search.Going = NextAlternative(search);
    return;
  }
  // The solution on screen is the one the user keeps.
  search.KeepSaved = false;
  search.Going = false;
  search.SavedPicture.clear();
  ReleaseGuesses(search);
}

void GoDeeper(Search& search) {
  PushState(search.S);
  ++search.Depth;
  UpdateCandidates(search);
  PushGuess(search, ChooseGuessCell(search.Work, search.S));
}
}  // namespace

Search::~Search() { ReleaseGuesses(*this); }

void PushGuess(Search& search, CandidateCell cell) {
  auto guess = std::make_unique<Guess>();
  guess->Row = cell.Row;
  guess->Col = cell.Col;
  guess->Next = std::move(search.GuessTop);
  search.GuessTop = std::move(guess);
}

void ReleaseGuesses(Search& search) {
  while (search.GuessTop) DropTopGuess(search);
  DiscardStateStack(search.S);
  search.Depth = 0;
}

void SavePicture(Search& search) { search.SavedPicture = search.S.puzzle.Picture; }

bool NextAlternative(Search& search) {
  SolverState& s = search.S;
  const std::int32_t startDepth = search.Depth;
  RestoreState(s);
  if (search.BlankedStateHeld)
    s.Host.BlankUndeterminedAgain();
  else
    s.Host.BlankUndetermined();
  search.BlankedStateHeld = true;
  // Every colour of the palette is tried, not only background and colour 1:
  // a cell whose solutions need a higher colour would otherwise lose them.
  for (;;) {
    Guess& guess = *search.GuessTop;
    const int next = guess.Color + 1;
    if (next >= s.puzzle.ColorCount) {
      PopState(s);
      --search.Depth;
      DropTopGuess(search);
      if (!search.GuessTop) return false;
      RestoreState(s);
      s.Host.BlankUndetermined();  // an older state: cells decided since may be undetermined
      continue;
    }
    guess.Color = static_cast<std::uint8_t>(next);
    if (IsColorPossible(s, guess.Row, guess.Col, guess.Color)) {
      if (search.Depth != startDepth) search.Rebuild = true;
      return true;
    }
  }
}

void SearchVariants(SolverState& s) {
  SearchControls controls(s.Host);
  Search search(s);
  s.Flags.CancelRequested = false;
  search.KeepSaved = true;
  SavePicture(search);  // the partial picture the deduction left

  InitCandidates(search.Work, s.puzzle);
  if (search.Work.Candidates.empty()) return;  // a complete picture leaves nothing to guess
  PushGuess(search, ChooseGuessCell(search.Work, s));
  PushState(s);
  search.Depth = 1;
  search.Going = true;
  while (search.Going) {
    // A background guess is written only into the column's lists; it holds
    // because colour 0 is tried only right after a Stalled run, when no line
    // is dirty, so the engine's first pass examines exactly the guessed row.
    // Other colours are kept by both lines through the picture's known runs.
    const Guess& guess = *search.GuessTop;
    SetCellForSearch(s, guess.Row, guess.Col, guess.Color);
    switch (RunDeduction(s)) {
      case DeductionResult::Solved:
        ShowSolution(search);
        break;
      case DeductionResult::Stalled:
        GoDeeper(search);
        break;
      case DeductionResult::Conflict:
        search.Going = NextAlternative(search);
        break;
      case DeductionResult::Aborted:
        // Cancel in a trace confirmation stops the search like the Cancel
        // button; going on would only apply the same guess again.
        search.Going = false;
        break;
    }
    if (!search.Going) break;
    s.Host.ProcessMessages();
    if (s.Flags.CancelRequested) search.Going = false;
  }

  if (search.KeepSaved) {
    s.puzzle.Picture = search.SavedPicture;
    s.Host.RepaintPicture();
    search.SavedPicture.clear();
  }
  search.Work = SearchCandidates{};
  ReleaseGuesses(search);
}
