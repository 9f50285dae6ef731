#include "solver/Search.h"

#include "solver/Deduction.h"
#include "solver/SearchStack.h"
#include "solver/SolverMessages.h"

namespace {
const char* const kNextVariantQuestion = "Найти следующий вариант?";

// Unlinks the top guess record; iterative release keeps deep searches off
// the call stack.
void DropTopGuess(TSearch& search) {
  std::unique_ptr<TGuess> top = std::move(search.GuessTop);
  search.GuessTop = std::move(top->Next);
}

void UpdateCandidates(TSearch& search) {
  if (search.Rebuild) {
    search.Rebuild = false;
    RebuildCandidates(search.Work, search.S.Jp);
  } else {
    DropKnownCandidates(search.Work, search.S.Jp);
  }
}

void ShowSolution(TSearch& search) {
  TSolverState& s = search.S;
  SavePicture(search);
  ++s.VariantCount;
  s.Host.SetStatusText(1, VariantCountText(s.VariantCount));
  if (s.Settings.PaintingDegree == 3) s.Host.RepaintPicture();
  if (s.Host.Confirm(kNextVariantQuestion)) {
    search.Going = NextAlternative(search);
    return;
  }
  // The solution on screen is the one the user keeps.
  search.KeepSaved = false;
  search.Going = false;
  search.SavedPicture.clear();
  ReleaseGuesses(search);
}

// Cancel button shown and menus hidden for as long as the search runs, also
// when it ends by an exception.
class TSearchControls {
 public:
  explicit TSearchControls(TSolverHost& host) : host_(host) { host_.SetSearchControls(true); }
  ~TSearchControls() { host_.SetSearchControls(false); }
  TSearchControls(const TSearchControls&) = delete;
  TSearchControls& operator=(const TSearchControls&) = delete;

 private:
  TSolverHost& host_;
};

void GoDeeper(TSearch& search) {
  PushState(search.S);
  ++search.Depth;
  UpdateCandidates(search);
  PushGuess(search, ChooseGuessCell(search.Work, search.S));
}
}  // namespace

TSearch::~TSearch() { ReleaseGuesses(*this); }

void PushGuess(TSearch& search, TCandidateCell cell) {
  auto guess = std::make_unique<TGuess>();
  guess->Row = cell.Row;
  guess->Col = cell.Col;
  guess->Next = std::move(search.GuessTop);
  search.GuessTop = std::move(guess);
}

void ReleaseGuesses(TSearch& search) {
  while (search.GuessTop) DropTopGuess(search);
  DiscardStateStack(search.S);
  search.Depth = 0;
}

void SavePicture(TSearch& search) { search.SavedPicture = search.S.Jp.Picture; }

bool NextAlternative(TSearch& search) {
  TSolverState& s = search.S;
  const std::int32_t startDepth = search.Depth;
  RestoreState(s);
  s.Host.BlankUndetermined();
  // Every colour of the palette is tried, not only background and colour 1:
  // a cell whose solutions need a higher colour would otherwise lose them.
  for (;;) {
    TGuess& guess = *search.GuessTop;
    const int next = guess.Color + 1;
    if (next >= s.Jp.ColorCount) {
      PopState(s);
      --search.Depth;
      DropTopGuess(search);
      if (!search.GuessTop) return false;
      RestoreState(s);
      s.Host.BlankUndetermined();
      continue;
    }
    guess.Color = static_cast<std::uint8_t>(next);
    if (IsColorPossible(s, guess.Row, guess.Col, guess.Color)) {
      if (search.Depth != startDepth) search.Rebuild = true;
      return true;
    }
  }
}

void SearchVariants(TSolverState& s) {
  TSearchControls controls(s.Host);
  TSearch search(s);
  s.Flags.CancelRequested = false;
  search.KeepSaved = true;
  SavePicture(search);  // the partial picture the deduction left

  InitCandidates(search.Work, s.Jp);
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
    const TGuess& guess = *search.GuessTop;
    SetCellForSearch(s, guess.Row, guess.Col, guess.Color);
    switch (RunDeduction(s)) {
      case TDeductionResult::Solved:
        ShowSolution(search);
        break;
      case TDeductionResult::Stalled:
        GoDeeper(search);
        break;
      case TDeductionResult::Conflict:
        search.Going = NextAlternative(search);
        break;
      case TDeductionResult::Aborted:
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
    s.Jp.Picture = search.SavedPicture;
    s.Host.RepaintPicture();
    search.SavedPicture.clear();
  }
  search.Work = TSearchCandidates{};
  ReleaseGuesses(search);
}
