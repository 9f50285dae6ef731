#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "model/Puzzle.h"
#include "solver/SolverState.h"

using StoreMas0 = std::vector<std::uint8_t>;
using StoreMas1 = std::vector<StoreMas0>;

struct CandidateCell {
  std::uint8_t Row = 0;
  std::uint8_t Col = 0;
  bool operator==(const CandidateCell& o) const { return Row == o.Row && Col == o.Col; }
};

// The cells the search may guess, with the background counts of every line
// that score them. After every update Candidates holds exactly the
// undetermined cells of the picture and RowBlank/ColBlank count its 0 cells.
struct SearchCandidates {
  std::vector<CandidateCell> BaseCandidates;  // undetermined when the search started
  std::vector<CandidateCell> Candidates;      // the working list; its order breaks ties
  StoreMas0 RowBlankBase, ColBlankBase;       // 0 cells when the search started
  StoreMas0 RowBlank, ColBlank;               // 0 cells now
};

// k! for every clue count a line can have (0 .. 127). From 13! upward the
// values are kept to seven significant digits, which is all the score needs
// and keeps guess choices identical to the established ones.
const std::array<double, kLineSlots>& Factorials();

// Ways to place `clueCount` blocks of `clueSum` cells in a line of `length`
// cells of which `blanks` are known background: n(n-1)..(n-k+1) / k! with
// n = length - blanks - clueSum + 1. 0 when n < k, as in lines whose blocks
// of different colours may touch.
double LineScore(int length, int blanks, int clueSum, int clueCount);

// Fills both lists from the picture in row-major order and counts the 0 cells.
void InitCandidates(SearchCandidates& c, const Puzzle& puzzle);
// After the search went back: the lists and counts again from BaseCandidates.
void RebuildCandidates(SearchCandidates& c, const Puzzle& puzzle);
// After the search went deeper: drops decided cells, moving the last entry
// into each freed slot, and counts the new 0 cells.
void DropKnownCandidates(SearchCandidates& c, const Puzzle& puzzle);
// The candidate with the smallest score, the smaller of its row's and its
// column's LineScore; of equal scores the earlier one. Candidates must not be empty.
CandidateCell ChooseGuessCell(const SearchCandidates& c, const SolverState& s);
