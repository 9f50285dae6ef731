// The fast engine's line solver against the plain enumeration of fillings,
// on many random small lines with colours and partly known cells.
#include <gtest/gtest.h>

#include <random>

#include "LineFillings.h"
#include "solver/fast/LineAutomaton.h"
#include "solver/fast/LineSolver.h"

namespace {
struct RandomLine {
  ClueLine Clues;
  std::vector<ColorSet> Cells;
};

// Clues that fit or not, cells narrowed at random (background included);
// colours up to 4, some of them foreign to the clues.
RandomLine MakeRandomLine(std::mt19937& rng) {
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  RandomLine line;
  const int n = pick(1, 12);
  const int colors = pick(1, 4);
  for (int k = pick(0, 4); k > 0; --k) line.Clues.push_back({pick(1, 4), pick(1, colors)});
  const ColorSet all = (ColorBit(colors + 1) - 1);
  for (int i = 0; i < n; ++i) {
    ColorSet cell = all;
    if (pick(0, 5) == 0)
      cell = ColorBit(pick(0, colors));  // known, background included
    else if (pick(0, 3) == 0)
      cell &= ~ColorBit(pick(0, colors));  // one colour ruled out
    line.Cells.push_back(cell);
  }
  return line;
}

// The colours each cell takes in some filling that the cells allow; empty
// when there is none.
std::vector<ColorSet> ColoursByEnumeration(const RandomLine& line) {
  const int n = static_cast<int>(line.Cells.size());
  std::vector<ColorSet> possible(n, 0);
  bool any = false;
  ForEachFilling(line.Clues, n, [&](const std::vector<int>& filling) {
    for (int i = 0; i < n; ++i)
      if (!(line.Cells[i] & ColorBit(filling[i]))) return;
    any = true;
    for (int i = 0; i < n; ++i) possible[i] |= ColorBit(filling[i]);
  });
  return any ? possible : std::vector<ColorSet>{};
}

// Solves `rounds` random lines, each behind `pad(rng)` cells known to be
// background, and compares every cell with the enumeration of the line's
// fillings. Returns how many lines had a filling.
template <typename Pad>
int CompareWithEnumeration(std::mt19937& rng, int rounds, Pad pad) {
  LineSolver solver;
  int feasible = 0;
  for (int round = 0; round < rounds; ++round) {
    const RandomLine line = MakeRandomLine(rng);
    const std::vector<ColorSet> expected = ColoursByEnumeration(line);
    const int padding = pad(rng);
    std::vector<ColorSet> cells(padding, kBackgroundBit);
    cells.insert(cells.end(), line.Cells.begin(), line.Cells.end());
    const bool solved = solver.Solve(line.Clues, cells.data(), static_cast<int>(cells.size()));
    EXPECT_EQ(solved, !expected.empty()) << "round " << round;
    if (::testing::Test::HasFailure()) return feasible;
    if (!solved) continue;
    ++feasible;
    for (int i = 0; i < padding; ++i) EXPECT_TRUE(cells[i] == kBackgroundBit) << "round " << round;
    for (std::size_t i = 0; i < line.Cells.size(); ++i)
      EXPECT_TRUE(cells[padding + i] == expected[i]) << "round " << round << " cell " << i;
    if (::testing::Test::HasFailure()) return feasible;
  }
  return feasible;
}

TEST(FastLineSolver, AgreesWithTheEnumerationOfFillings) {
  std::mt19937 rng(19);
  const int feasible = CompareWithEnumeration(rng, 50000, [](std::mt19937&) { return 0; });
  // Both outcomes must be well represented for the comparison to mean much.
  EXPECT_GT(feasible, 8000);
  EXPECT_LT(feasible, 45000);
}

// Lines of 64 cells or more take the solver's wide words: the same random
// lines behind a run of cells known to be background give the same result.
TEST(FastLineSolver, LongLinesAgreeWithTheirShortForm) {
  std::mt19937 rng(31);
  const int feasible = CompareWithEnumeration(rng, 20000, [](std::mt19937& r) {
    return 63 + static_cast<int>(r() % 53);  // up to 127 cells in all
  });
  EXPECT_GT(feasible, 3200);
  EXPECT_LT(feasible, 18000);
}

// The automaton the SAT search unrolls passes exactly the states of the
// fillings the cells allow: at the end, the accepting state is viable
// exactly when a filling exists.
TEST(FastLineSolver, AutomatonAcceptsExactlyTheFillings) {
  std::mt19937 rng(23);
  for (int round = 0; round < 20000; ++round) {
    const RandomLine line = MakeRandomLine(rng);
    const int n = static_cast<int>(line.Cells.size());
    const LineAutomaton automaton(line.Clues);
    const std::vector<std::uint8_t> viable = automaton.ViableStates(line.Cells.data(), n);
    const bool accepted = viable[n * automaton.StateCount() + automaton.Accepting()] != 0;
    ASSERT_EQ(accepted, !ColoursByEnumeration(line).empty()) << "round " << round;
    // Each known filling runs through the automaton to acceptance.
    ForEachFilling(line.Clues, n, [&](const std::vector<int>& filling) {
      int q = 0;
      for (int i = 0; i < n && q != LineAutomaton::kNone; ++i) q = automaton.Next(q, filling[i]);
      ASSERT_EQ(q, automaton.Accepting());
    });
  }
}
}  // namespace
