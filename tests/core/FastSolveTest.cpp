// The fast engine's interface: solutions one by one through the callback,
// stopping on request, cancellation, and what it refuses.
#include <gtest/gtest.h>

#include <atomic>

#include "PuzzleText.h"
#include "solver/fast/FastSolve.h"

namespace {
// Four 4 x 4 solutions the line solving and probing leave open.
Puzzle FourSolutions() { return MakePuzzle({"1 1", "1", "2", "1"}, {"1 1", "1", "1 1", "1"}); }

TEST(FastSolve, GivesSolutionsOneByOneUntilTheCallbackStops) {
  std::vector<ByteGrid> seen;
  FastOptions options;
  options.MaxSolutions = 0;
  options.OnSolution = [&](std::uint64_t number, const ByteGrid& picture) {
    EXPECT_EQ(number, seen.size() + 1);
    seen.push_back(picture);
    return seen.size() == 3 ? FastNext::Stop : FastNext::Continue;
  };
  const FastResult stopped = SolveFast(FourSolutions(), options);
  EXPECT_EQ(stopped.Status, FastStatus::Multiple);
  EXPECT_EQ(stopped.SolutionCount, 3u);
  EXPECT_TRUE(stopped.Solutions.empty());  // given to the callback, not kept

  options.OnSolution = nullptr;
  const FastResult all = SolveFast(FourSolutions(), options);
  EXPECT_EQ(all.Status, FastStatus::Multiple);
  ASSERT_EQ(all.Solutions.size(), 4u);
  for (const ByteGrid& s : seen)
    EXPECT_NE(std::find(all.Solutions.begin(), all.Solutions.end(), s), all.Solutions.end());

  options.MaxSolutions = 1;
  EXPECT_EQ(SolveFast(FourSolutions(), options).Status, FastStatus::Found);
}

TEST(FastSolve, StopsWhenAsked) {
  // Forty rows and columns of ten single cells: many solutions, and no
  // line or probe that decides much, so the first solution comes only
  // after thousands of line solutions and probes.
  std::vector<std::string> lines(40);
  for (auto& line : lines)
    for (int k = 0; k < 10; ++k) line += k ? " 1" : "1";
  const Puzzle puzzle = MakePuzzle(lines, lines);
  for (int pollsBeforeStop : {0, 1, 50}) {
    std::atomic<int> polls{0};
    FastOptions options;
    options.ShouldStop = [&] { return polls++ >= pollsBeforeStop; };
    const FastResult result = SolveFast(puzzle, options);
    EXPECT_EQ(result.Status, FastStatus::Cancelled) << pollsBeforeStop;
    EXPECT_EQ(result.SolutionCount, 0u) << pollsBeforeStop;
    EXPECT_EQ(polls, pollsBeforeStop + 1);
  }
}

TEST(FastSolve, RefusesWhatCannotBeSolved) {
  struct Case {
    const char* Name;
    Puzzle P;
    FastStatus Status;
    const char* Message;
  };
  Puzzle badColour = MakePuzzle({"1/2"}, {"1/2"}, 3);
  badColour.ColorCount = 2;
  const Case cases[] = {
      {"overfull row", MakePuzzle({"2 1"}, {"1", "1", "1"}), FastStatus::Invalid,
       "Много: строка 0"},
      {"colour outside the palette", badColour, FastStatus::Invalid,
       "Недопустимый цвет: строка 0, отрезок 0"},
      {"conflict", MakePuzzle({"2", "1"}, {"1", "1"}), FastStatus::Conflict, ""},
  };
  for (const Case& c : cases) {
    const FastResult r = SolveFast(c.P);
    EXPECT_EQ(r.Status, c.Status) << c.Name;
    EXPECT_EQ(r.Message, c.Message) << c.Name;
    EXPECT_TRUE(r.Solutions.empty()) << c.Name;
  }
  const FastResult conflict = SolveFast(MakePuzzle({"2", "1"}, {"1", "1"}));
  EXPECT_TRUE(conflict.ConflictIsRow);
  EXPECT_EQ(conflict.ConflictLine, 1);
  EXPECT_EQ(conflict.ConflictClue, 0);
}
}  // namespace
