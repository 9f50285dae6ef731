// Choosing the cell to guess: the line score, its factorial table, the
// candidate lists and their order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SolverFixture.h"
#include "solver/SearchCandidates.h"

namespace {
std::vector<std::string> CellsText(const std::vector<CandidateCell>& cells) {
  std::vector<std::string> text;
  for (const CandidateCell& c : cells)
    text.push_back(std::to_string(c.Row) + "," + std::to_string(c.Col));
  return text;
}

TEST(SearchCandidates, FactorialsAreExactToTwelveThenSevenDigitsUpTo127) {
  const auto& f = Factorials();
  EXPECT_EQ(f[0], 1.0);
  EXPECT_EQ(f[1], 1.0);
  EXPECT_EQ(f[12], 479001600.0);
  EXPECT_EQ(f[13], 6.227021e9);
  EXPECT_EQ(f[20], 2.432902e18);
  EXPECT_EQ(f[63], 1.982608e87);
  EXPECT_EQ(f[64], 1.268869e89);
  EXPECT_EQ(f[127], 3.012660e213);
}

TEST(SearchCandidates, LineScoreCountsThePlacesLeftForTheClues) {
  struct Case {
    int Length, Blanks, Sum, Count;
    double Score;
  } const cases[] = {
      {4, 0, 3, 3, 0.0},      // 1/1 1/2 1/1 in four cells: n = 2 < k = 3
      {10, 0, 5, 2, 15.0},    // n = 6: 6*5/2
      {10, 3, 5, 2, 3.0},     // blanks shorten the line: n = 3
      {5, 0, 5, 1, 1.0},      // a full line
      {6, 0, 0, 0, 1.0},      // no clue: the empty product
      {127, 0, 64, 64, 1.0},  // more clues than a 64-entry table holds
  };
  for (const Case& c : cases)
    EXPECT_NEAR(LineScore(c.Length, c.Blanks, c.Sum, c.Count), c.Score, 1e-6 * (c.Score + 1))
        << c.Length << " " << c.Blanks << " " << c.Sum << " " << c.Count;
  const double manyClues = LineScore(127, 0, 90, 80);  // n = 38 < 80
  EXPECT_EQ(manyClues, 0.0);
  EXPECT_TRUE(std::isfinite(LineScore(127, 0, 65, 65)));
}

TEST(SearchCandidates, ARowWhoseColouredBlocksMayTouchScoresZeroAndIsChosenFirst) {
  // Row 1: 1/1 1/2 1/1 in four cells has score 0; every other line scores above 0.
  SolverFixture fix({"2", "1/1 1/2 1/1"}, {"1/1", "1/2", "1/1", "1/1"}, 3);
  SearchCandidates c;
  InitCandidates(c, fix.puzzle);
  ASSERT_EQ(c.Candidates.front(), (CandidateCell{0, 0}));
  EXPECT_EQ(ChooseGuessCell(c, *fix.State), (CandidateCell{1, 0}));
}

TEST(SearchCandidates, TiesGoToTheEarlierCandidateInTheWorkingOrder) {
  // Every line "1" of length 3 scores 3, or 2 once the line has a 0 cell.
  SolverFixture fix({"1", "1", "1"}, {"1", "1", "1"}, 2, {"???", "???", "???"});
  SearchCandidates c;
  InitCandidates(c, fix.puzzle);
  EXPECT_EQ(ChooseGuessCell(c, *fix.State), (CandidateCell{0, 0}));

  // Deciding (0,0) as 1 and (1,1) as 0 drops them by moving the last
  // entries into their slots; the background cell lowers row 1 and column 1.
  SetPicture(fix.puzzle, {"#??", "?.?", "???"});
  DropKnownCandidates(c, fix.puzzle);
  EXPECT_EQ(CellsText(c.Candidates),
            (std::vector<std::string>{"2,1", "0,1", "0,2", "1,0", "2,2", "1,2", "2,0"}));
  EXPECT_EQ(c.RowBlank, (StoreMas0{0, 1, 0}));
  EXPECT_EQ(c.ColBlank, (StoreMas0{0, 1, 0}));
  // The cells of row 1 or column 1 score 2; (2,1) now heads the list, before
  // (0,1), which comes first in reading order.
  EXPECT_EQ(ChooseGuessCell(c, *fix.State), (CandidateCell{2, 1}));

  // Going back rebuilds the row-major order and the base counts.
  SetPicture(fix.puzzle, {"???", "???", ".??"});
  RebuildCandidates(c, fix.puzzle);
  EXPECT_EQ(CellsText(c.Candidates),
            (std::vector<std::string>{"0,0", "0,1", "0,2", "1,0", "1,1", "1,2", "2,1", "2,2"}));
  EXPECT_EQ(c.RowBlank, (StoreMas0{0, 0, 1}));
  EXPECT_EQ(c.ColBlank, (StoreMas0{1, 0, 0}));
  EXPECT_EQ(ChooseGuessCell(c, *fix.State), (CandidateCell{0, 0}));  // 2, like row 2's cells
}

TEST(SearchCandidates, InitCountsTheBackgroundCellsOfTheStartingPicture) {
  SolverFixture fix({"1", "1"}, {"1", "1", "1"}, 2, {".#?", "?.."});
  SearchCandidates c;
  InitCandidates(c, fix.puzzle);
  EXPECT_EQ(CellsText(c.BaseCandidates), (std::vector<std::string>{"0,2", "1,0"}));
  EXPECT_EQ(c.Candidates, c.BaseCandidates);
  EXPECT_EQ(c.RowBlankBase, (StoreMas0{1, 2}));
  EXPECT_EQ(c.ColBlankBase, (StoreMas0{1, 1, 1}));
  EXPECT_EQ(c.RowBlank, c.RowBlankBase);
  EXPECT_EQ(c.ColBlank, c.ColBlankBase);
}
}  // namespace
