// The line analysis must leave a line exactly as the reference (the block
// enumeration it replaced) does: cells, span lists, crossing marks, conflict clue. Compared on
// random line states drawn around a hidden filling: colour lines, clues of equal number and colour,
// known cells (some of them wrong, some background where a clue must lie), crossing lines that
// exclude colours (sometimes the hidden one), clues nudged away from the filling.
// TESSELLON_LINE_STATES sets the number of states, TESSELLON_LINE_SEED replays a run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "OneLine.h"
#include "PuzzleText.h"
#include "ReferenceLineAnalysis.h"
#include "SpanList.h"

namespace {
struct LineState {
  LineKind Kind = LineKind::Row;
  int Colors = 2;
  std::string Clues;
  std::string Known;
  std::vector<std::pair<int, int>> Excluded;  // (position, colour) the crossing lines forbid

  std::string Text() const {
    std::string text = (Kind == LineKind::Row ? "row, " : "column, ") + std::to_string(Colors) +
                       " colours, clues \"" + Clues + "\", cells \"" + Known + "\", excluded";
    for (const auto& [p, c] : Excluded) text += " " + std::to_string(p) + "/" + std::to_string(c);
    return text;
  }
};

// Everything the analysis leaves visible, as one text.
std::string Describe(OneLine& line, const LineResult& result, int colors) {
  if (result.Conflict) return "conflict " + std::to_string(result.ConflictClue);
  std::string text = "done " + std::to_string(result.LineMarks) + " " + line.Cells() + " " +
                     line.Marks() + (line.Redrawn() ? " redrawn" : "");
  for (int c = 0; c < colors; ++c) text += " | " + MaskText(line.Own()[c]);
  return text;
}

std::string Outcome(const LineState& state, LineResult (*analyze)(SolverState&, LineKind, int)) {
  OneLine line(state.Kind, state.Clues, state.Known, state.Colors);
  for (const auto& [p, c] : state.Excluded) line.Exclude(p, c);
  const LineResult result = analyze(line.S(), state.Kind, 0);
  return Describe(line, result, state.Colors) + " analysed " +
         std::to_string(line.S().LinesAnalysed);
}

char CellChar(int value) {
  return value == 0 ? '.' : value == 1 ? '#' : static_cast<char>('0' + value);
}

LineState RandomLineState(std::mt19937& rng) {
  std::uniform_real_distribution<double> unit(0, 1);
  auto chance = [&](double p) { return unit(rng) < p; };
  auto upTo = [&](int high) { return std::uniform_int_distribution<int>(0, high)(rng); };
  for (;;) {
    LineState state;
    state.Kind = chance(0.5) ? LineKind::Row : LineKind::Column;
    state.Colors = 2 + upTo(chance(0.4) ? 0 : 3);
    const int n = 1 + upTo(chance(0.9) ? 16 : 40);
    // Runs of one colour, so blocks of different colours touch often.
    const double fill = 0.2 + 0.7 * unit(rng);
    std::vector<int> hidden;
    int current = 0;
    for (int p = 0; p < n; ++p) {
      if (p == 0 || chance(0.5)) current = chance(fill) ? 1 + upTo(state.Colors - 2) : 0;
      hidden.push_back(current);
    }
    std::vector<ClueText> clues = ParseClueLine(CluesOfLine(hidden));
    if (clues.empty()) continue;
    if (chance(0.1)) {  // clues of another filling: conflicts, or known cells misplaced
      ClueText& clue = clues[static_cast<std::size_t>(upTo(int(clues.size()) - 1))];
      if (chance(0.5) || state.Colors == 2)
        clue.Number = std::max(1, clue.Number + (chance(0.5) ? 1 : -1));
      else
        clue.Color = 1 + upTo(state.Colors - 2);
    }
    int minimal = 0;
    for (std::size_t m = 0; m < clues.size(); ++m) {
      minimal += clues[m].Number + (m > 0 && clues[m].Color == clues[m - 1].Color ? 1 : 0);
      state.Clues +=
          (m ? " " : "") + std::to_string(clues[m].Number) + "/" + std::to_string(clues[m].Color);
    }
    if (minimal > n) continue;
    const double known = 0.6 * unit(rng), wrong = chance(0.5) ? 0 : 0.15 * unit(rng);
    const double excluded = 0.5 * unit(rng), hiddenExcluded = chance(0.8) ? 0 : 0.1;
    for (int p = 0; p < n; ++p) {
      int value = -1;
      if (chance(known)) value = chance(wrong) ? upTo(state.Colors - 1) : hidden[p];
      state.Known += value < 0 ? '?' : CellChar(value);
      for (int c = 1; c < state.Colors; ++c)
        if (chance(c == hidden[p] ? hiddenExcluded : excluded)) state.Excluded.push_back({p, c});
    }
    return state;
  }
}

std::uint32_t SeedFromEnvironment() {
  if (const char* seed = std::getenv("TESSELLON_LINE_SEED")) return std::uint32_t(std::stoul(seed));
  return std::random_device{}();
}

TEST(SolverLinePlacements, RandomLineStatesMatchTheReference) {
  const char* count = std::getenv("TESSELLON_LINE_STATES");
  const long states = count ? std::stol(count) : 20000;
  const std::uint32_t seed = SeedFromEnvironment();
  std::cout << "seed " << seed << " (TESSELLON_LINE_SEED replays it)\n";
  std::mt19937 rng(seed);
  long conflicts = 0, noPlacement = 0, decided = 0, backgroundPainted = 0;
  for (long i = 0; i < states; ++i) {
    const LineState state = RandomLineState(rng);
    const std::string expected = Outcome(state, ReferenceAnalyzeLine);
    ASSERT_EQ(Outcome(state, AnalyzeLine), expected) << state.Text();
    if (expected.rfind("conflict 255", 0) == 0)
      ++noPlacement;
    else if (expected.rfind("conflict", 0) == 0)
      ++conflicts;
    else
      ++decided;
    // A cell known as background that the analysis paints: the crossing
    // lists allowed the colour there, and known background binds nothing.
    const std::string cells = expected.substr(expected.find(' ', 5) + 1, state.Known.size());
    for (std::size_t p = 0; p < state.Known.size(); ++p)
      if (expected[0] == 'd' && state.Known[p] == '.' && cells[p] != '.') {
        ++backgroundPainted;
        break;
      }
  }
  std::cout << states << " states: " << decided << " analysed, " << conflicts
            << " clues without a start, " << noPlacement << " without a placement; "
            << backgroundPainted << " painted a cell known as background\n";
  // The mix must reach every outcome, or the comparison proves less than it says.
  EXPECT_GT(decided, 0);
  EXPECT_GT(conflicts, 0);
  EXPECT_GT(noPlacement, 0);
  EXPECT_GT(backgroundPainted, 0);
}

// The line with some cells and exclusions drawn again.
LineState Neighbour(const LineState& state, std::mt19937& rng) {
  std::uniform_real_distribution<double> unit(0, 1);
  auto upTo = [&](int high) { return std::uniform_int_distribution<int>(0, high)(rng); };
  LineState other = state;
  const int n = static_cast<int>(state.Known.size());
  for (char& cell : other.Known)
    if (unit(rng) < 0.3) cell = unit(rng) < 0.5 ? '?' : CellChar(upTo(state.Colors - 1));
  other.Excluded.clear();
  for (const auto& excluded : state.Excluded)
    if (unit(rng) < 0.7) other.Excluded.push_back(excluded);
  for (int extra = upTo(2); extra > 0; --extra)
    other.Excluded.push_back({upTo(n - 1), 1 + upTo(state.Colors - 2)});
  return other;
}

// The same line seen again in one of a few states: remembered results must
// be the ones a fresh analysis gives, also when states keep pushing each
// other out of a cache with room for a few entries only.
TEST(SolverLinePlacements, RepeatedLineStatesAnswerAsAFreshAnalysis) {
  const std::uint32_t seed = SeedFromEnvironment();
  std::cout << "seed " << seed << " (TESSELLON_LINE_SEED replays it)\n";
  std::mt19937 rng(seed);
  std::uint64_t hits = 0;
  for (std::size_t budget : {std::size_t{0}, std::size_t{3 * 1024}, std::size_t{1} << 20})
    for (int line = 0; line < 300; ++line) {
      // A few states of one line: the same clues with other cells and exclusions.
      std::vector<LineState> states{RandomLineState(rng)};
      while (states.size() < 4) states.push_back(Neighbour(states[0], rng));
      const LineState& first = states[0];
      OneLine shared(first.Kind, first.Clues, first.Known, first.Colors, budget);
      for (int visit = 0; visit < 12; ++visit) {
        const LineState& state = states[std::uniform_int_distribution<std::size_t>(0, 3)(rng)];
        shared.Reload(state.Known);
        for (const auto& [p, c] : state.Excluded) shared.Exclude(p, c);
        const LineResult result = AnalyzeLine(shared.S(), state.Kind, 0);
        ASSERT_EQ(shared.S().LinesAnalysed, std::uint64_t(visit + 1));
        const std::string expected = Outcome(state, ReferenceAnalyzeLine);
        ASSERT_EQ(Describe(shared, result, state.Colors) + " analysed 1", expected)
            << state.Text() << ", cache of " << budget << " bytes, visit " << visit;
      }
      hits += shared.S().LineCache.Hits();
      if (budget == 0) {
        ASSERT_EQ(shared.S().LineCache.Hits(), 0u);
      }
    }
  EXPECT_GT(hits, 1000u);
}
}  // namespace
