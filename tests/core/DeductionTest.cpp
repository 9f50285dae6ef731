/*
 * Runs the line deduction on small puzzles and checks its result, the picture and what it asked,
 * painted and timed through a scripted host. SolverFixture ties puzzle, settings, flags, host and
 * solver state together; lines are marked dirty before the first RunDeduction, which works until
 * they are used up, a conflict appears or a confirmation is declined. In trace mode each analysed
 * line leaves one question, which makes the otherwise hidden passes visible. The later tests call
 * the redraw and search helpers directly on a prepared state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "SolverFixture.h"
#include "SpanList.h"
#include "solver/Deduction.h"
#include "solver/LineAnalysis.h"

namespace {
// A frame with a box inside; line reasoning alone decides it, and row 0 (a
// full row, weight 255) heads the row order.
const std::vector<std::string> kFrame = {
    "##########", "#........#", "#.######.#", "#.#....#.#", "#.#.##.#.#",
    "#.#.##.#.#", "#.#....#.#", "#.######.#", "#........#", "##########",
};

// Only the clues and the colour count reach the fixture, so a picture that matches afterwards was
// deduced.
std::unique_ptr<SolverFixture> FixtureFor(const std::vector<std::string>& picture, int colors = 2) {
  auto fix = std::make_unique<SolverFixture>(RowCluesOf(picture), ColCluesOf(picture), colors);
  fix->MarkAllDirty();
  return fix;
}

// Lengths of the runs of consecutive trace confirmations of one direction:
// the number of lines each pass examined.
std::vector<int> PassSizes(const std::vector<std::string>& questions) {
  std::vector<int> sizes;
  char last = 0;
  for (const std::string& q : questions) {
    // A question that does not begin with the row word counts as a column. Row 0 followed by
    // columns 4 and 5 gives {1, 2}; two passes in the same direction with nothing between them
    // would merge into one size.
    const char kind = q.rfind("Строка ", 0) == 0 ? 'r' : 'c';
    if (kind == last)
      ++sizes.back();
    else
      sizes.push_back(1);
    last = kind;
  }
  return sizes;
}

// What column `col` allows for `color` becomes the spans written as "[0,2) [3,6)".
void SetSpans(SolverState& s, int col, int color, const std::string& text) {
  // Spans are half-open but MaskOfRange takes its last position inclusively, hence the - 1: "[0,2)
  // [3,6)" allows positions 0, 1, 3, 4 and 5. A text without spans leaves the mask 0, so nothing
  // is allowed.
  LineMask mask = 0;
  for (std::size_t open = text.find('['); open != std::string::npos;
       open = text.find('[', open + 1)) {
    const std::size_t comma = text.find(',', open), close = text.find(')', open);
    mask |= MaskOfRange(std::stoi(text.substr(open + 1, comma - open - 1)),
                        std::stoi(text.substr(comma + 1, close - comma - 1)) - 1);
  }
  SetAllowed(s, LineKind::Column, col, color, mask);
}

struct BudgetCase {
  const char* Name;
  bool MinOn;
  int MinNmb;
  bool MaxOn;
  int MaxNmb;
  std::vector<int> FirstPasses;
};

TEST(SolverDeduction, PassBudgetsFollowTheBusiestLineWithinTheLimits) {
  // The first pass takes row 0 alone in each case, even below the lower limit. The column pass
  // that follows could take ten lines: an upper limit of 5 cuts it to 5, and without one it takes
  // 10. With limits 3 and 2 the later passes take 3, and a lower limit of 50 still gives no more
  // than the ten lines there are.
  const BudgetCase cases[] = {
      // Row 0 fills all ten cells, so the first column pass may take ten lines.
      {"initial settings", true, 1, true, 5, {1, 5}},
      {"no upper limit", true, 1, false, 5, {1, 10}},
      {"limits crossed: the lower one wins", true, 3, true, 2, {1, 3, 3, 3}},
      {"lower limit above the line count", true, 50, false, 5, {1, 10}},
  };
  for (const BudgetCase& c : cases) {
    auto fix = FixtureFor(kFrame);
    fix->settings.MinOn = c.MinOn;
    fix->settings.MinNmb = static_cast<std::uint8_t>(c.MinNmb);
    fix->settings.MaxOn = c.MaxOn;
    fix->settings.MaxNmb = static_cast<std::uint8_t>(c.MaxNmb);
    fix->settings.PaintingDegree = 3;
    fix->Flags.TraceMode = true;
    fix->Host.AnswerUnscripted = true;
    EXPECT_EQ(RunDeduction(*fix->State), DeductionResult::Solved) << c.Name;
    EXPECT_EQ(PictureText(fix->puzzle), kFrame) << c.Name;
    ASSERT_FALSE(fix->Host.Questions.empty());
    EXPECT_EQ(fix->Host.Questions[0], "Строка 0") << c.Name;
    const std::vector<int> sizes = PassSizes(fix->Host.Questions);
    ASSERT_GE(sizes.size(), c.FirstPasses.size()) << c.Name;
    for (std::size_t i = 0; i < c.FirstPasses.size(); ++i)
      EXPECT_EQ(sizes[i], c.FirstPasses[i]) << c.Name << ", pass " << i;
    // The largest size a pass may have: with crossed limits 3 and 2 it is 3, and without an upper
    // limit the grid's ten lines are the bound.
    const int most = c.MaxOn ? std::max(c.MaxNmb, c.MinNmb) : 10;
    for (int size : sizes) EXPECT_LE(size, most) << c.Name;
    // One confirmation per analysed line, nothing else asked.
    EXPECT_EQ(fix->Host.Questions.size(), fix->State->LinesAnalysed) << c.Name;
  }
}

TEST(SolverDeduction, CancelInATraceConfirmationAbortsAfterTheLineIsWrittenAndPainted) {
  auto fix = FixtureFor(kFrame);
  fix->settings.PaintingDegree = 0;
  fix->Flags.TraceMode = true;
  // The third answer declines, so the run ends at its third line, and that line still counts in
  // LinesAnalysed.
  fix->Host.Answers = {true, true, false};
  fix->Host.ClockStep = 7;
  EXPECT_EQ(RunDeduction(*fix->State), DeductionResult::Aborted);
  // Reusing the recorded second and third questions fixes just the first text and the count of
  // three; which columns come next is left open.
  EXPECT_EQ(fix->Host.Questions,
            (std::vector<std::string>{"Строка 0", fix->Host.Questions[1], fix->Host.Questions[2]}));
  EXPECT_EQ(fix->Host.Questions[1].rfind("Столбец ", 0), 0u);
  EXPECT_EQ(fix->State->LinesAnalysed, 3u);
  // Row 0 is in the picture and was painted before its confirmation.
  EXPECT_EQ(PictureText(fix->puzzle)[0], "##########");
  const std::vector<std::string>& log = fix->Host.Log;
  ASSERT_GE(log.size(), 11u);
  for (int c = 0; c < 10; ++c) EXPECT_EQ(log[c], "paint 0," + std::to_string(c) + "=1");
  EXPECT_EQ(log[10], "confirm Строка 0");
  // The time is shown on the way out.
  EXPECT_EQ(log.back(), "status 0 Время: 7 мсек");
}

TEST(SolverDeduction, SolvedStalledAndConflictResults) {
  struct Case {
    const char* Name;
    std::vector<std::string> Rows, Cols;
    int Colors;
    DeductionResult Result;
    std::vector<std::string> Picture;
    bool ConflictIsRow;
    int ConflictLine, ConflictClue;
  };
  // Two solutions: either diagonal fits, so no cell can be settled. In the third case the full row
  // 0 uses up the 1 of both columns, row 1 becomes background and its clue 0 has no start. In the
  // last, "1/2" is one cell of colour 2; it fills row 0, the column cannot take it, and
  // ConflictClue is 255 instead of a clue index. The conflict fields are compared for conflicts
  // only, so the zeros elsewhere are filler.
  const Case cases[] = {
      {"unique", RowCluesOf(kFrame), ColCluesOf(kFrame), 2, DeductionResult::Solved, kFrame, false,
       0, 0},
      {"two solutions",
       {"1", "1"},
       {"1", "1"},
       2,
       DeductionResult::Stalled,
       {"??", "??"},
       false,
       0,
       0},
      // Row 0 fills, the columns then empty row 1, which cannot hold its 2.
      {"row clue without a start",
       {"2", "2"},
       {"1", "1"},
       2,
       DeductionResult::Conflict,
       {"##", ".."},
       true,
       1,
       0},
      // The column holds a cell of colour 2 but has only a clue of colour 1.
      {"column without a placement",
       {"1/2", "1/1"},
       {"1/1"},
       3,
       DeductionResult::Conflict,
       {"2", "?"},
       false,
       0,
       255},
  };
  for (const Case& c : cases) {
    SolverFixture fix(c.Rows, c.Cols, c.Colors);
    fix.MarkAllDirty();
    const DeductionResult result = RunDeduction(*fix.State);
    EXPECT_EQ(result, c.Result) << c.Name;
    if (result == DeductionResult::Conflict) {
      EXPECT_EQ(fix.State->ConflictIsRow, c.ConflictIsRow) << c.Name;
      EXPECT_EQ(fix.State->ConflictLine, c.ConflictLine) << c.Name;
      EXPECT_EQ(fix.State->ConflictClue, c.ConflictClue) << c.Name;
    } else {
      // A run that ends solved or stalled has worked off its dirty lines; after a conflict the
      // flags are not checked.
      for (bool dirty : fix.State->RowDirty) EXPECT_FALSE(dirty) << c.Name;
      for (bool dirty : fix.State->ColDirty) EXPECT_FALSE(dirty) << c.Name;
    }
    EXPECT_EQ(PictureText(fix.puzzle), c.Picture) << c.Name;
    EXPECT_TRUE(SolverFixture::CopiesAgree(*fix.State)) << c.Name;
  }
}

TEST(SolverDeduction, BuildTimeAccumulatesOverEngineRuns) {
  SolverFixture fix({"1", "1"}, {"1", "1"});
  fix.MarkAllDirty();
  // The first run lasts 40 - 0 = 40 ms, the second 160 - 100 = 60 ms, which makes 100 in total.
  // The 60 ms between the runs are not counted.
  fix.Host.ClockScript = {0, 40, 100, 160};
  EXPECT_EQ(RunDeduction(*fix.State), DeductionResult::Stalled);
  EXPECT_EQ(fix.Host.Status[0], "Время: 40 мсек");
  EXPECT_EQ(RunDeduction(*fix.State), DeductionResult::Stalled);
  EXPECT_EQ(fix.Host.Status[0], "Время: 100 мсек");
  EXPECT_EQ(fix.State->BuildTime.Ms, 100u);
}

TEST(SolverDeduction, EveryPaintingDegreeLeavesTheCanvasMatchingThePicture) {
  for (int degree = 0; degree <= 3; ++degree) {
    auto fix = FixtureFor(kFrame);
    fix->settings.PaintingDegree = static_cast<std::uint8_t>(degree);
    ASSERT_EQ(RunDeduction(*fix->State), DeductionResult::Solved);
    // Replays the paints in order, so the last one for a cell wins. Degree 3 must send none at
    // all.
    std::map<std::pair<int, int>, int> canvas;
    for (const auto& paint : fix->Host.Paints) canvas[{paint.Row, paint.Col}] = paint.Value;
    if (degree == 3) {
      EXPECT_TRUE(fix->Host.Paints.empty());
      continue;
    }
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c)
        EXPECT_EQ((canvas[{r, c}]), fix->puzzle.Picture[r][c])
            << "degree " << degree << " cell " << r << ',' << c;
  }
}

TEST(SolverDeduction, RedrawChangedPaintsFlaggedRowsThenColumnsAndShowsThemOnce) {
  SolverFixture fix({"1", "1"}, {"1", "1"}, 2, {"#.", "?#"});
  fix.State->RowRedraw[1] = true;
  fix.State->ColRedraw[0] = true;
  RedrawChanged(*fix.State);
  // Row 1 goes first, then column 0, so cell (1, 0), which lies on both, is painted twice. The
  // value 255 is a cell still unknown. Both lines share a single show, and their flags are
  // cleared, which leaves the second call nothing to paint.
  EXPECT_EQ(fix.Host.Log, (std::vector<std::string>{"paint 1,0=255", "paint 1,1=1", "paint 0,0=1",
                                                    "paint 1,0=255"}));
  EXPECT_EQ(fix.Host.PaintingShows, 1);
  EXPECT_FALSE(fix.State->RowRedraw[1]);
  EXPECT_FALSE(fix.State->ColRedraw[0]);
  fix.Host.Log.clear();
  RedrawChanged(*fix.State);
  EXPECT_TRUE(fix.Host.Log.empty());
}

TEST(SolverDeduction, SetCellForSearchNarrowsOnlyTheColumnListsOfOtherColours) {
  struct Case {
    const char* Name;
    const char* Before;  // column 0's list for colours 1..3
    int Row;
    const char* After2;  // colour 2's list afterwards
  };
  // Colour 1 is set in row 2, so position 2 must leave the lists of colours 2 and 3: "[0,6)"
  // splits in two, "[2,3)" vanishes, and a list without position 2 stays as it was.
  const Case cases[] = {
      {"single position", "[2,3) [4,6)", 2, "[4,6)"},  {"inside a span", "[0,6)", 2, "[0,2) [3,6)"},
      {"first of a span", "[2,6)", 2, "[3,6)"},        {"last of a span", "[0,3)", 2, "[0,2)"},
      {"not listed", "[0,2) [3,6)", 2, "[0,2) [3,6)"},
  };
  for (const Case& c : cases) {
    SolverFixture fix({"1", "1", "1", "1", "1", "1"}, {"1"}, 4);
    SolverState& s = *fix.State;
    // Colours 1 to 3 start from the same list, so a difference afterwards comes from the call
    // alone.
    for (int color = 1; color <= 3; ++color) SetSpans(s, 0, color, c.Before);
    SetCellForSearch(s, c.Row, 0, 1);
    EXPECT_EQ(fix.puzzle.Picture[c.Row][0], 1) << c.Name;
    EXPECT_TRUE(s.RowDirty[c.Row]) << c.Name;
    EXPECT_TRUE(s.ColDirty[0]) << c.Name;
    EXPECT_EQ(MaskText(s.ColSpans[0][1]), c.Before) << c.Name << ": the guessed colour stays";
    EXPECT_EQ(MaskText(s.ColSpans[0][2]), c.After2) << c.Name;
    EXPECT_EQ(MaskText(s.ColSpans[0][3]), c.After2) << c.Name;
    EXPECT_EQ(MaskText(s.ColSpans[0][0]), "[0,6)") << c.Name << ": colour 0 untouched";
    EXPECT_EQ(MaskText(s.RowSpans[c.Row][2]), "[0,1)") << c.Name << ": rows untouched";
  }
}

TEST(SolverDeduction, IsColorPossibleNeedsBothLines) {
  SolverFixture fix({"1", "1"}, {"1", "1"}, 3);
  SolverState& s = *fix.State;
  EXPECT_TRUE(IsColorPossible(s, 1, 0, 2));
  // Emptying the column's list is enough to rule colour 2 out, though row 1 still allows it;
  // below, the same is shown from the row's side.
  SetAllowed(s, LineKind::Column, 0, 2, 0);
  EXPECT_FALSE(IsColorPossible(s, 1, 0, 2));
  SetAllowed(s, LineKind::Row, 1, 1, 0);
  EXPECT_FALSE(IsColorPossible(s, 1, 0, 1));
  EXPECT_TRUE(IsColorPossible(s, 0, 0, 1));
  EXPECT_FALSE(IsColorPossible(s, 0, 0, 3)) << "colour outside the palette";
  // An analysed line leaves its colour 0 list empty.
  ASSERT_FALSE(AnalyzeLine(s, LineKind::Row, 0).Conflict);
  // Row 0 with its single 1 could still leave this cell background, so after an analysis a false
  // answer for colour 0 does not rule background out.
  EXPECT_FALSE(IsColorPossible(s, 0, 1, 0));
}
}  // namespace
