// The search for further solutions through the build command, and its steps
// (state stack, alternatives) on a prepared working state.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "SearchTestHost.h"
#include "SolverFixture.h"
#include "SpanList.h"
#include "solver/Build.h"
#include "solver/Deduction.h"
#include "solver/Search.h"
#include "solver/SearchStack.h"

namespace {
using PictureRows = std::vector<std::string>;
const std::string kNext = "Найти следующий вариант?";
const std::string kNoMore = "Больше вариантов нет";

struct SearchBuild {
  Puzzle puzzle;
  Settings settings;
  SolverFlags Flags;
  SearchTestHost Host{puzzle};
  SearchBuild(const std::vector<std::string>& rows, const std::vector<std::string>& cols,
              int colors = 2)
      : puzzle(MakePuzzle(rows, cols, colors)) {}
  BuildOutcome Run() { return RunBuild(puzzle, settings, Flags, Host); }
  std::vector<std::string> VariantTexts() const {
    std::vector<std::string> texts;
    for (const auto& [panel, text] : Host.StatusLog)
      if (panel == 1) texts.push_back(text);
    return texts;
  }
};

// Deduction cannot tell the two diagonals apart; the first guess puts the
// background into the top left cell.
const std::vector<std::string> kTwoByTwo = {"1", "1"};
const PictureRows kFirstDiagonal = {".#", "#."}, kSecondDiagonal = {"#.", ".#"};

TEST(Search, ExactlyTwoSolutionsAreShownInTurnAndTheSecondStays) {
  for (int degree : {0, 3}) {
    SearchBuild build(kTwoByTwo, kTwoByTwo);
    build.settings.PaintingDegree = static_cast<std::uint8_t>(degree);
    build.Host.NextAnswers = {true, true};
    const BuildOutcome outcome = build.Run();
    ASSERT_EQ(outcome.Result, DeductionResult::Stalled);
    EXPECT_EQ(build.Host.Shown, (std::vector<PictureRows>{kFirstDiagonal, kSecondDiagonal}));
    EXPECT_EQ(build.VariantTexts(),
              (std::vector<std::string>{"Найдено вариантов: 1", "Найдено вариантов: 2"}));
    EXPECT_EQ(build.Host.Questions, (std::vector<std::string>{kNext, kNext}));
    EXPECT_EQ(PictureText(build.puzzle), kSecondDiagonal);
    EXPECT_EQ(build.Host.Messages, std::vector<std::string>{kNoMore});
    EXPECT_EQ(outcome.VariantCount, 2u);
    // Cancel shown and menus hidden for the whole search, before the last message.
    const auto& log = build.Host.Log;
    EXPECT_EQ(log.front(), "repaint");
    EXPECT_EQ(build.Host.SearchControls, (std::vector<bool>{true, false}));
    const auto hidden = std::find(log.begin(), log.end(), "controls 0");
    EXPECT_EQ(std::next(hidden), std::find(log.begin(), log.end(), "message " + kNoMore));
    // The count is shown before each question; one message pump between the two steps.
    EXPECT_EQ(*std::prev(std::find(log.begin(), log.end(), "confirm " + kNext)),
              degree == 3 ? "repaint" : "status 1 Найдено вариантов: 1");
    EXPECT_EQ(build.Host.MessagePumps, 1);
    // Blank before the run, once per solution without progressive painting,
    // and when the saved picture goes back at the end.
    EXPECT_EQ(build.Host.Repaints, degree == 3 ? 4 : 2) << degree;
  }
}

TEST(Search, CancelInTheQuestionKeepsTheSolutionShown) {
  SearchBuild build(kTwoByTwo, kTwoByTwo);
  build.Host.NextAnswers = {false};
  const BuildOutcome outcome = build.Run();
  EXPECT_EQ(build.Host.Questions, std::vector<std::string>{kNext});
  EXPECT_EQ(PictureText(build.puzzle), kFirstDiagonal);
  EXPECT_EQ(build.Host.Messages, std::vector<std::string>{kNoMore});
  EXPECT_EQ(outcome.VariantCount, 1u);
  EXPECT_EQ(build.Host.MessagePumps, 0);
}

// A full top row of colour 2 over four rows and columns that each hold one
// cell of colour 1: every permutation of the lower 4 x 4 cells is a
// solution, and the first guess only stalls.
const std::vector<std::string> kPermutationRows = {"4/2", "1", "1", "1", "1"};
const std::vector<std::string> kPermutationCols = {"1/2 1", "1/2 1", "1/2 1", "1/2 1"};
const PictureRows kPermutationPartial = {"2222", "????", "????", "????", "????"};

TEST(Search, TheCancelButtonPutsBackTheLastSolutionOrTheDeducedPicture) {
  {
    SearchBuild build(kPermutationRows, kPermutationCols, 3);
    build.Host.OnProcessMessages = [&build] { build.Flags.CancelRequested = true; };
    const BuildOutcome outcome = build.Run();
    EXPECT_EQ(build.Host.AtSearchStart, kPermutationPartial);
    EXPECT_TRUE(build.Host.Questions.empty());
    EXPECT_EQ(build.Host.MessagePumps, 1);  // the flag is looked at after every step
    EXPECT_EQ(PictureText(build.puzzle), kPermutationPartial);
    EXPECT_EQ(build.Host.Log.back(), "message " + kNoMore);
    EXPECT_EQ(outcome.VariantCount, 0u);
    EXPECT_TRUE(build.Host.Status.find(1) == build.Host.Status.end());
  }
  {
    // OK after the first solution, then Cancel while the search looks for the next.
    SearchBuild build(kTwoByTwo, kTwoByTwo);
    build.Host.OnProcessMessages = [&build] { build.Flags.CancelRequested = true; };
    build.Run();
    EXPECT_EQ(build.Host.Questions, std::vector<std::string>{kNext});
    EXPECT_EQ(PictureText(build.puzzle), kFirstDiagonal);
    EXPECT_EQ(build.Host.SearchControls, (std::vector<bool>{true, false}));
  }
  {
    // A new search starts with the flag cleared.
    SearchBuild build(kTwoByTwo, kTwoByTwo);
    build.Flags.CancelRequested = true;
    build.Run();
    EXPECT_EQ(build.Host.Shown.size(), 2u);
  }
}

TEST(Search, AColourAboveOneAtTheGuessedCellIsFound) {
  // The only solution has colour 2 at the first guessed cell, (1,3).
  const std::vector<std::string> rows = {"2/1", "3/2", "1/2 1/2"};
  const std::vector<std::string> cols = {"1/2", "1/2", "1/1 1/2", "1/1 1/2", "1/2"};
  const PictureRows solution = {"..##.", ".222.", "2...2"};
  {
    SolverFixture fix(rows, cols, 3);
    fix.MarkAllDirty();
    ASSERT_EQ(RunDeduction(*fix.State), DeductionResult::Stalled);
    SearchCandidates c;
    InitCandidates(c, fix.puzzle);
    const CandidateCell first = ChooseGuessCell(c, *fix.State);
    ASSERT_EQ(first, (CandidateCell{1, 3}));
    ASSERT_EQ(solution[1][3], '2');
  }
  SearchBuild build(rows, cols, 3);
  build.Run();
  EXPECT_EQ(build.Host.Shown, std::vector<PictureRows>{solution});
  EXPECT_EQ(PictureText(build.puzzle), solution);
  EXPECT_EQ(build.Host.Messages, std::vector<std::string>{kNoMore});
}

TEST(Search, CancelInATraceConfirmationEndsTheSearch) {
  SearchBuild build(kPermutationRows, kPermutationCols, 3);
  build.Flags.TraceMode = true;
  // OK to every line of the first deduction; Cancel to the first line the
  // search's deduction examines.
  bool searching = false;
  int traceAfterStart = 0;
  struct Host : SearchTestHost {
    using SearchTestHost::SearchTestHost;
    bool* Searching = nullptr;
    int* Count = nullptr;
    bool Confirm(const std::string& text) override {
      if (text == "Найти следующий вариант?") return SearchTestHost::Confirm(text);
      Questions.push_back(text);
      if (!*Searching) return true;
      ++*Count;
      return false;
    }
    void SetSearchControls(bool on) override {
      *Searching = on;
      SearchTestHost::SetSearchControls(on);
    }
  } host(build.puzzle);
  host.Searching = &searching;
  host.Count = &traceAfterStart;
  const BuildOutcome outcome = RunBuild(build.puzzle, build.settings, build.Flags, host);
  EXPECT_EQ(outcome.Result, DeductionResult::Stalled);
  EXPECT_EQ(traceAfterStart, 1);  // not asked again for the same guess
  EXPECT_TRUE(host.Shown.empty());
  EXPECT_EQ(PictureText(build.puzzle), kPermutationPartial);
  EXPECT_EQ(host.SearchControls, (std::vector<bool>{true, false}));
  EXPECT_EQ(host.Messages, std::vector<std::string>{kNoMore});
  EXPECT_EQ(host.MessagePumps, 0);
}

TEST(Search, NextAlternativeTriesEveryAllowedColourInOrderThenGoesBack) {
  // Four colours; colour 2 is no longer allowed at (0,0) by its row.
  SolverFixture fix({"1/1 1/2 1/3", "1/1"}, {"1/1", "1/2", "1/3", "1/1"}, 4);
  SolverState& s = *fix.State;
  SetAllowed(s, LineKind::Row, 0, 2, 0);
  const std::string colSpansBefore = MaskText(s.ColSpans[0][3]);

  Search search(s);
  PushGuess(search, {0, 0});
  PushState(s);
  search.Depth = 1;
  std::vector<int> tried;
  do {
    tried.push_back(search.GuessTop->Color);
    SetCellForSearch(s, 0, 0, search.GuessTop->Color);  // what a step does
  } while (NextAlternative(search));
  EXPECT_EQ(tried, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(search.Depth, 0);
  EXPECT_FALSE(search.GuessTop);
  EXPECT_FALSE(s.StateTop);
  // Each return restores the state from before the guess and blanks the grid.
  EXPECT_EQ(fix.puzzle.Picture[0][0], kUndetermined);
  EXPECT_EQ(MaskText(s.ColSpans[0][3]), colSpansBefore);
  EXPECT_TRUE(SolverFixture::CopiesAgree(s));
  EXPECT_EQ(fix.Host.Blanks, 3);
  EXPECT_FALSE(search.Rebuild);
}

TEST(Search, GoingBackToAnOlderGuessRestoresItsStateAndAsksForARebuild) {
  SolverFixture fix({"1", "1"}, {"1", "1"}, 2);
  SolverState& s = *fix.State;
  Search search(s);
  PushGuess(search, {0, 0});
  PushState(s);  // state A: all undetermined
  search.Depth = 1;
  SetCellForSearch(s, 0, 0, 0);
  fix.puzzle.Picture[1][1] = 0;  // as if the deduction had decided it
  PushState(s);                  // state B
  ++search.Depth;
  PushGuess(search, {1, 0});

  ASSERT_TRUE(NextAlternative(search));  // (1,0) colour 1, from state B
  EXPECT_EQ(search.Depth, 2);
  EXPECT_EQ(PictureText(fix.puzzle), (PictureRows{".?", "?."}));
  EXPECT_FALSE(search.Rebuild);

  ASSERT_TRUE(NextAlternative(search));  // (1,0) spent: (0,0) colour 1, from state A
  EXPECT_EQ(search.Depth, 1);
  EXPECT_EQ(search.GuessTop->Row, 0);
  EXPECT_EQ(search.GuessTop->Color, 1);
  EXPECT_EQ(PictureText(fix.puzzle), (PictureRows{"??", "??"}));
  EXPECT_TRUE(search.Rebuild);
  EXPECT_FALSE(NextAlternative(search));
}

TEST(Search, SavedStatesRestoreTheColouredMasksAndTheirCopies) {
  SolverFixture fix({"1/1 1/2", "2/2"}, {"1/1", "1/2", "1/2"}, 3);
  SolverState& s = *fix.State;
  PushState(s);
  SetCellForSearch(s, 0, 1, 2);
  EXPECT_EQ(MaskText(s.ColSpans[1][1]), "[1,2)");
  EXPECT_EQ(MaskText(s.ColSpansOfRow[0][1]), "[0,1) [2,3)");
  // Colour 0 is the analysis's own business: a restore leaves it alone.
  SetAllowed(s, LineKind::Row, 1, 0, 0);
  RestoreState(s);
  EXPECT_EQ(MaskText(s.ColSpans[1][1]), "[0,2)");
  EXPECT_EQ(MaskText(s.ColSpansOfRow[0][1]), "[0,3)");
  EXPECT_EQ(MaskText(s.RowSpans[1][0]), "");
  EXPECT_TRUE(SolverFixture::CopiesAgree(s));
  EXPECT_EQ(fix.puzzle.Picture[0][1], kUndetermined);
  ASSERT_TRUE(s.StateTop);  // restoring keeps the record
  PushState(s);
  PopState(s);
  PopState(s);
  EXPECT_FALSE(s.StateTop);
}

// For the record only: the process's resident memory as the system reports it.
std::string ResidentSetSize() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0)
      return line.substr(6 + line.substr(6).find_first_not_of(" \t"));
  return "?";
}

std::size_t SavedStates(const SolverState& s) {
  std::size_t count = 0;
  for (const StateStack* record = s.StateTop.get(); record; record = record->Next.get()) ++count;
  return count;
}

// Keeps nothing per call, so the memory figures are the solver's own.
class LeanHost : public SolverHost {
 public:
  std::function<bool()> OnQuestion;
  void PaintCellDirect(int, int, std::uint8_t) override {}
  void RepaintPicture() override {}
  void BlankUndetermined() override {}
  void SetStatusText(int, const std::string&) override {}
  bool Confirm(const std::string& text) override { return text == kNext && OnQuestion(); }
  void ShowMessage(const std::string&) override {}
  void ProcessMessages() override {}
  void SetSearchControls(bool) override {}
  std::uint32_t NowMs() override { return 0; }
};

TEST(Search, AThousandSolutionsKeepTheSavedStatesBounded) {
  // 30 x 30, every line ten single cells: far more than a thousand solutions.
  const std::vector<std::string> lines(30, "1 1 1 1 1 1 1 1 1 1");
  Puzzle puzzle = MakePuzzle(lines, lines, 2);
  Settings settings;
  SolverFlags flags;
  LeanHost host;
  SolverState s(puzzle, settings, flags, host);
  ASSERT_FALSE(PrepareWorkingState(s));
  s.RowDirty.assign(s.RowDirty.size(), true);
  s.ColDirty.assign(s.ColDirty.size(), true);
  ASSERT_EQ(RunDeduction(s), DeductionResult::Stalled);
  const std::size_t savedBefore = SavedStates(s);

  std::set<std::size_t> distinct;  // hashes of the pictures shown
  std::size_t shown = 0, savedAt100 = 0, savedAt1000 = 0, peak = 0;
  std::string rssAt100, rssAt1000;
  host.OnQuestion = [&]() -> bool {
    std::string picture;
    for (const ByteRow& row : puzzle.Picture) picture.append(row.begin(), row.end());
    EXPECT_EQ(picture.find(char(kUndetermined)), std::string::npos);
    distinct.insert(std::hash<std::string>{}(picture));
    const std::size_t saved = SavedStates(s);
    peak = std::max(peak, saved);
    ++shown;
    if (shown == 100) savedAt100 = saved, rssAt100 = ResidentSetSize();
    if (shown == 1000) savedAt1000 = saved, rssAt1000 = ResidentSetSize();
    return shown < 1000;
  };
  SearchVariants(s);
  ASSERT_EQ(shown, 1000u);
  EXPECT_EQ(s.VariantCount, 1000u);
  EXPECT_EQ(distinct.size(), 1000u);
  std::cout << "saved states: " << savedBefore << " before the search, " << savedAt100
            << " at solution 100, " << savedAt1000 << " at 1000, peak " << peak
            << "; resident memory " << rssAt100 << " at 100, " << rssAt1000 << " at 1000\n";
  // The stack grows and shrinks with the depth only: no growth with the count.
  EXPECT_LE(savedAt1000, savedAt100 * 3 / 2);
  EXPECT_LE(peak, savedAt100 * 3 / 2);
  ReleaseWorkingState(s);
  EXPECT_EQ(SavedStates(s), 0u) << "every saved state is given back";
  EXPECT_FALSE(s.StateTop);
}
}  // namespace
