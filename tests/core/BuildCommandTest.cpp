/*
 * Runs the step-by-step build on small puzzles written as text and checks what reaches the user
 * through a fake host: messages, questions, status texts, repaints and the picture left behind.
 * Tests set up the fixture's settings, flags and scripted answers before Run and read the host's
 * record after it. The tests of clue compaction and row order make a SolverState from the same
 * fixture instead and stop before any solving.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeSolverHost.h"
#include "PuzzleText.h"
#include "solver/Build.h"
#include "solver/ClueTables.h"
#include "solver/PriorityOrder.h"

namespace {
struct BuildFixture {
  Puzzle puzzle;
  Settings settings;
  SolverFlags Flags;
  FakeSolverHost Host;
  // The colour count includes the background, so clue colours run from 1 to colors - 1: with 3,
  // the clue 1/2 is allowed and 1/3 is refused.
  BuildFixture(const std::vector<std::string>& rows, const std::vector<std::string>& cols,
               int colors = 2)
      : puzzle(MakePuzzle(rows, cols, colors)) {}
  BuildOutcome Run() { return RunBuild(puzzle, settings, Flags, Host); }
};

// Put on the picture before a refused build, so that cells left alone can be told from cells reset
// to undetermined.
const std::vector<std::string> kKnownPicture = {"#.", ".#"};

struct CheckCase {
  const char* Name;
  std::vector<std::string> Rows, Cols;
  int Colors;
  const char* Message;
  bool PictureUntouched;  // else every cell is undetermined afterwards
};

TEST(BuildCommand, ChecksReportTheFirstFailingLineRowsFirst) {
  // The cases fix the order of the checks: clue colours of all lines first, leaving the picture
  // alone, then empty lines, then overfull ones, each with rows before columns. In "empty before
  // overfull", row 0 needs 5 cells of 2, yet the empty column 0 is reported.
  const CheckCase cases[] = {
      {"first row empty", {"", "1"}, {"1", "1"}, 2, "Пустo: строка 0", false},
      {"column empty", {"1", "1"}, {"1", ""}, 2, "Пустo: столбец 1", false},
      {"rows before columns", {"1", ""}, {"", "1"}, 2, "Пустo: строка 1", false},
      {"same colours need a gap", {"1", "1 1"}, {"1", "1"}, 2, "Много: строка 1", false},
      {"column too full", {"1", "1"}, {"1", "2 1"}, 2, "Много: столбец 1", false},
      {"sum over a byte", {"200 100", "1"}, {"1", "1"}, 2, "Много: строка 0", false},
      {"empty before overfull", {"1 1 1", "1"}, {"", "1"}, 2, "Пустo: столбец 0", false},
      {"colour 0", {"1", "1 1/0"}, {"1", "1"}, 2, "Недопустимый цвет: строка 1, отрезок 1", true},
      {"colour outside the palette",
       {"1", "1"},
       {"1/1", "1/3"},
       3,
       "Недопустимый цвет: столбец 1, отрезок 0",
       true},
      {"colour checked before emptiness",
       {"", "1"},
       {"1", "1/2"},
       2,
       "Недопустимый цвет: столбец 1, отрезок 0",
       true},
      {"row colour before column colour",
       {"1", "1/5"},
       {"1/5", "1"},
       2,
       "Недопустимый цвет: строка 1, отрезок 0",
       true},
  };
  for (const CheckCase& c : cases) {
    BuildFixture build(c.Rows, c.Cols, c.Colors);
    SetPicture(build.puzzle, kKnownPicture);
    const BuildOutcome outcome = build.Run();
    EXPECT_FALSE(outcome.Result) << c.Name;
    EXPECT_EQ(outcome.Message, c.Message) << c.Name;
    EXPECT_EQ(build.Host.Messages, std::vector<std::string>{c.Message}) << c.Name;
    const std::vector<std::string> undetermined = {"??", "??"};
    EXPECT_EQ(PictureText(build.puzzle), c.PictureUntouched ? kKnownPicture : undetermined)
        << c.Name;
    // A refusal repaints nothing, even where the cells were reset.
    EXPECT_EQ(build.Host.Repaints, 0) << c.Name;
    EXPECT_TRUE(build.Host.Status.empty()) << c.Name;
  }
}

TEST(BuildCommand, DifferentColoursMayTouch) {
  // Row length 5: 3 + 2 fits when the colours differ, not when they agree.
  BuildFixture differ({"3/1 2/2"}, {"1/1", "1/1", "1/1", "1/2", "1/2"}, 3);
  EXPECT_EQ(differ.Run().Message, "Конец");
  // In picture text # is colour 1, a digit is that colour, a dot is background and ? is
  // undetermined.
  EXPECT_EQ(PictureText(differ.puzzle)[0], "###22");
  // With one colour the gap counts: 3 + 1 + 2 = 6 cells in a row of 5, refused before any
  // deduction.
  BuildFixture same({"3 2"}, {"1", "1", "1", "1", "1"});
  EXPECT_EQ(same.Run().Message, "Много: строка 0");
}

TEST(BuildCommand, EmptyAndZeroClueCellsAreSkipped) {
  // Row 0 clue cells 3, 0, 2 read as the clues 3 2; column 3 has no clue.
  BuildFixture build({"3 0 2"}, {"1", "1", "1", "", "1", "1"});
  SolverState state(build.puzzle, build.settings, build.Flags, build.Host);
  // Called directly, because a whole build would refuse the empty column 3.
  CompactClues(state);
  EXPECT_EQ(state.RowClueCount[0], 2);
  EXPECT_EQ(state.RowClues[0], (ByteRow{3, 2}));
  // The sum is of lengths alone, 3 + 2, without the gap the two clues need between them.
  EXPECT_EQ(state.RowClueSum[0], 5);
  EXPECT_EQ(state.ColClueCount[3], 0);
}

TEST(BuildCommand, LinesAreOrderedByDescendingWeight) {
  LineBytes order{};
  // The two lines of weight 255 tie and keep their index order, 0 before 2.
  OrderByWeight({255, 0.5, 255, 2}, order);
  EXPECT_EQ((std::vector<int>{order[0], order[1], order[2], order[3]}),
            (std::vector<int>{0, 2, 3, 1}));
  // Clues needing all or all but one cell weigh 255; otherwise length / count².
  EXPECT_EQ(LineWeight(9, 2, 10), 255.0);
  EXPECT_EQ(LineWeight(10, 1, 10), 255.0);
  // The quotient uses the first argument, not the line's 10 cells: 8 / 2² = 2. The 10 decides only
  // whether the line gets 255, which starts at 9 here.
  EXPECT_EQ(LineWeight(8, 2, 10), 2.0);
  EXPECT_EQ(LineWeight(3, 2, 10), 0.75);
}

TEST(BuildCommand, ABuildExaminesRowsByDescendingWeight) {
  // The rows claim 12 cells and the columns 8, so no picture exists; that does not matter, as only
  // the preparation runs.
  BuildFixture build({"2", "1 1 1", "1", "4", "2"}, {"1 1", "1", "1 1", "1", "1", "1"});
  SolverState state(build.puzzle, build.settings, build.Flags, build.Host);
  // Rows 0 and 4 both weigh 2, so the expected order also shows that equal weights keep row order.
  ASSERT_FALSE(PrepareWorkingState(state));
  // Row length 6. Weights: "2" 2, "1 1 1" needs 5 cells -> 255, "1" 1, "4" 4, "2" 2.
  EXPECT_EQ((std::vector<int>{state.RowOrder[0], state.RowOrder[1], state.RowOrder[2],
                              state.RowOrder[3], state.RowOrder[4]}),
            (std::vector<int>{1, 3, 0, 4, 2}));
}

TEST(BuildCommand, SolvedReportsOneVariantAndEnds) {
  // Degree 3 paints nothing on the way and degree 0 does, which changes the repaints but must not
  // change the answer.
  for (int degree : {0, 3}) {
    BuildFixture build({"1 1", "1", "1 1"}, {"1 1", "1", "1 1"});
    build.settings.PaintingDegree = static_cast<std::uint8_t>(degree);
    build.Host.ClockStep = 5;
    const BuildOutcome outcome = build.Run();
    ASSERT_EQ(outcome.Result, DeductionResult::Solved);
    EXPECT_EQ(PictureText(build.puzzle), (std::vector<std::string>{"#.#", ".#.", "#.#"}));
    EXPECT_EQ(build.Host.Messages, std::vector<std::string>{"Конец"});
    EXPECT_EQ(build.Host.Status[1], "Найдено вариантов: 1");
    EXPECT_EQ(build.Host.Status[0], "Время: 5 мсек");
    // Stays 0 although the status bar says 1: the outcome does not count a solution found without
    // search.
    EXPECT_EQ(outcome.VariantCount, 0);
    EXPECT_EQ(outcome.TotalMs, 5u);
    // Three rows and three columns make six lines, so a finished run takes at least six analyses.
    EXPECT_GT(outcome.LinesAnalysed, 5u);
    // Repainted blank before the run, and again at the end only when nothing was painted on the
    // way.
    EXPECT_EQ(build.Host.Repaints, degree == 3 ? 2 : 1) << degree;
    EXPECT_EQ(build.Host.SearchControls.size(), 0u);
  }
}

TEST(BuildCommand, OutcomeMessagesOfTheOtherResults) {
  {
    // Both diagonals of the 2 by 2 picture fit, so deduction decides nothing and the search has
    // two solutions to give.
    BuildFixture build({"1", "1"}, {"1", "1"});
    build.Host.Answers = {true, true};  // both solutions, then the search space is spent
    const BuildOutcome outcome = build.Run();
    // Stalled is also the result of a search that showed its solutions and then ran out.
    EXPECT_EQ(outcome.Result, DeductionResult::Stalled);
    EXPECT_EQ(build.Host.Messages, std::vector<std::string>{"Больше вариантов нет"});
    EXPECT_EQ(build.Host.Status[1], "Найдено вариантов: 2");
  }
  {
    // Row 0 fills both cells, which uses up each column's single clue and leaves row 1 all
    // background, against its clue of 2.
    BuildFixture build({"2", "2"}, {"1", "1"});
    const BuildOutcome outcome = build.Run();
    EXPECT_EQ(outcome.Result, DeductionResult::Conflict);
    EXPECT_EQ(build.Host.Messages,
              std::vector<std::string>{"Некорректное условие: строка 1, отрезок 0"});
    EXPECT_TRUE(outcome.ConflictIsRow);
    EXPECT_EQ(outcome.LinesAnalysed, 4u);  // row 0, both columns, then row 1 in conflict
  }
  {
    BuildFixture build({"1/2", "1/1"}, {"1/1"}, 3);
    build.Run();
    // The column has a single clue, numbered 0, so the 255 is no clue's index.
    EXPECT_EQ(build.Host.Messages,
              std::vector<std::string>{"Некорректное условие: столбец 0, отрезок 255"});
  }
  {
    BuildFixture build({"1 1", "1", "1 1"}, {"1 1", "1", "1 1"});
    build.Flags.TraceMode = true;
    build.settings.PaintingDegree = 3;
    // Trace mode asks after row 0 and the answer is no, so that row stays decided and the others
    // stay undetermined.
    build.Host.Answers = {false};
    const BuildOutcome outcome = build.Run();
    EXPECT_EQ(outcome.Result, DeductionResult::Aborted);
    EXPECT_EQ(build.Host.Questions, std::vector<std::string>{"Строка 0"});
    EXPECT_EQ(build.Host.Messages, std::vector<std::string>{"Построение прервано пользователем"});
    EXPECT_EQ(PictureText(build.puzzle), (std::vector<std::string>{"#.#", "???", "???"}));
    EXPECT_EQ(build.Host.Repaints, 2);
  }
}

// Checks a finished picture against every clue, independently of the solver.
void ExpectSatisfies(const Puzzle& puzzle, const std::vector<std::string>& rows,
                     const std::vector<std::string>& cols) {
  const std::vector<std::string> picture = PictureText(puzzle);
  const std::vector<std::string> rowClues = RowCluesOf(picture), colClues = ColCluesOf(picture);
  // Clues may be written with or without colour 1, as 3/1 or 3, so the text is normalised before
  // it is compared.
  for (std::size_t r = 0; r < rows.size(); ++r)
    EXPECT_EQ(rowClues[r], NormalisedClues(rows[r])) << "row " << r;
  for (std::size_t c = 0; c < cols.size(); ++c)
    EXPECT_EQ(colClues[c], NormalisedClues(cols[c])) << "column " << c;
}

struct EndToEndCase {
  const char* Name;
  int Colors;
  std::vector<std::string> Rows, Cols;  // clues written by hand
  std::vector<std::string> Picture;     // the solution worked out by hand
};

// Solved with "Конец" means that no search was needed, so a puzzle added here must yield to
// deduction alone.
TEST(BuildCommand, EndToEndPuzzlesSolveToTheirPictures) {
  const EndToEndCase cases[] = {
      {"black and white boxes",
       2,
       {"8", "1 1", "1 4 1", "1 1 1 1", "1 4 3", "1 1 1", "8 1", "3"},
       {"7", "1 1", "1 3 1", "1 1 1 1", "1 1 1 1", "1 3 1", "1 1", "8", "1 1", "4"},
       {"########..", "#......#..", "#.####.#..", "#.#..#.#..", "#.####.###", "#......#.#",
        "########.#", ".......###"}},
      {"three colours touching",
       4,
       {"2/1 2/2 1/3", "1/1 1/2 1/3", "3/3 2/1", "1/2 1/2", "2/2 1/1 2/3"},
       {"2/1 1/3 1/2", "1/1 1/3 2/2", "2/2 1/3 1/1", "1/2 1/1 1/2 1/3", "2/3 1/1 1/3"},
       {"##223", "#.2.3", "333##", ".2.2.", "22#33"}},
  };
  for (const EndToEndCase& c : cases) {
    BuildFixture build(c.Rows, c.Cols, c.Colors);
    const BuildOutcome outcome = build.Run();
    EXPECT_EQ(outcome.Result, DeductionResult::Solved) << c.Name;
    EXPECT_EQ(outcome.Message, "Конец") << c.Name;
    EXPECT_EQ(PictureText(build.puzzle), c.Picture) << c.Name;
    // Catches a slip in the handwritten picture, which the comparison above takes as correct.
    ExpectSatisfies(build.puzzle, c.Rows, c.Cols);
  }
}

TEST(BuildCommand, EndToEndContradictoryPuzzleKeepsAConsistentPartialPicture) {
  // The boxes with their last column claiming five cells: the rows hold 36
  // cells, the columns 37, so no picture exists.
  BuildFixture build({"8", "1 1", "1 4 1", "1 1 1 1", "1 4 3", "1 1 1", "8 1", "3"},
                     {"7", "1 1", "1 3 1", "1 1 1 1", "1 1 1 1", "1 3 1", "1 1", "8", "1 1", "5"});
  const BuildOutcome outcome = build.Run();
  ASSERT_EQ(outcome.Result, DeductionResult::Conflict);
  // Only the start of the message is fixed, since the line blamed depends on the order in which
  // lines are analysed.
  EXPECT_EQ(outcome.Message.rfind("Некорректное условие: ", 0), 0u);
  EXPECT_EQ(build.Host.Messages, std::vector<std::string>{outcome.Message});
  // Whatever was decided before the contradiction stays; nothing else is 0 or 1.
  for (const std::string& row : PictureText(build.puzzle))
    EXPECT_EQ(row.find_first_not_of("#.?"), std::string::npos) << row;
}
}  // namespace
