/*
 * Checks what analysing a single line leaves behind: decided cells, span lists, marks for the
 * crossing lines and the clue blamed for a conflict. A table of small lines is run through both
 * the current analysis and the reference, each as a row and as a column, on a fresh OneLine every
 * time because the analysis writes into its state. Two further tests build a whole puzzle with
 * SolverFixture, to close cells from the crossing columns and to analyse the same row twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OneLine.h"
#include "ReferenceLineAnalysis.h"
#include "SolverFixture.h"
#include "SpanList.h"
#include "solver/LineAnalysis.h"
#include "solver/LineAnalysisSteps.h"

namespace {
// Start masks as inclusive ranges of starts: "[0,4] [6,7]".
std::string RangesText(LineMask starts) {
  std::string text;
  // The runs arrive with an exclusive stop, while the table writes the last start itself, hence
  // stop - 1.
  ForEachRun(starts, [&](int first, int stop) {
    text +=
        (text.empty() ? "[" : " [") + std::to_string(first) + ',' + std::to_string(stop - 1) + ']';
  });
  return text;
}

// One line with its expected outcome; a null After selects the conflict branch of the test. Clues
// are written number/colour, with colour 1 when the slash is left out. In the cell texts '?' is
// unknown, '.' background, '#' colour 1 and a digit that colour.
struct LineCase {
  const char* Name;
  const char* Clues;
  const char* Known;
  // Counts the background too, so a line with one clue colour has 2.
  int Colors;
  // An empty string inside the list is checked, and means that this clue has no start left.
  std::vector<std::string> StartRanges;  // per clue; empty when not checked
  // Done:
  const char* After;
  // Written as half-open ranges, unlike the inclusive StartRanges. Entry 0 belongs to the
  // background and is expected empty after every successful analysis.
  std::vector<std::string> Spans;  // the line's span list per colour after write-back
  // Equals the number of 'x' in Marks. A cell can be marked without being decided: with clue 2/2
  // on five unknown cells nothing is painted, but colour 1 is lost everywhere, which gives 5.
  int LineMarks;
  const char* Marks;
  // Conflict (After is null): the clue reported.
  int ConflictClue;
};

// StartRanges judge each clue on its own, before the order of the clues counts. For "4 3" on 9
// cells they are 0 to 5 and 0 to 6. Placed together the clues need 4 + 1 + 3 = 8 cells, so each
// can shift by one only: the 4 always covers cells 1 to 3, the 3 always covers 6 and 7. A
// ConflictClue of 255 means that every clue has a start but no placement of the whole line fits,
// as for "1 1" on "#.#.#", where three painted cells meet two clues.
const LineCase kCases[] = {
    // The worked examples.
    {"two clues, nothing known",
     "3 2",
     "??????????",
     2,
     {"[0,7]", "[0,8]"},
     "??????????",
     {"", "[0,10)"},
     0,
     "..........",
     0},
    {"overlapping cores",
     "4 3",
     "?????????",
     2,
     {"[0,5]", "[0,6]"},
     "?###??##?",
     {"", "[0,9)"},
     5,
     ".xxx..xx.",
     0},
    {"known cell moves the clue",
     "3",
     "????????#?",
     2,
     {"[0,4] [6,7]"},
     "......?##?",
     {"", "[6,10)"},
     7,
     "xxxxxx.x..",
     0},
    {"twins and trimming",
     "2 2",
     "?#??????#?",
     2,
     {"[0,1] [3,5] [7,8]", "[0,1] [3,5] [7,8]"},
     "?#?....?#?",
     {"", "[0,3) [7,10)"},
     4,
     "...xxxx...",
     0},
    {"different colours touch",
     "2/1 3/2",
     "?????",
     3,
     {"[0,3]", "[0,2]"},
     "##222",
     {"", "[0,2)", "[2,5)"},
     5,
     "xxxxx",
     0},
    // Further rules.
    {"clues fill the line exactly",
     "3 1 2",
     "????????",
     2,
     {},
     "###.#.##",
     {"", "[0,3) [4,5) [6,8)"},
     8,
     "xxxxxxxx",
     0},
    {"reach lost without a decided cell",
     "2/2",
     "?????",
     3,
     {},
     "?????",
     {"", "", "[0,5)"},
     5,
     "xxxxx",
     0},
    {"known cell in the last position",
     "2",
     "?????????#",
     2,
     {"[0,6] [8,8]"},
     "........##",
     {"", "[8,10)"},
     9,
     "xxxxxxxxx.",
     0},
    {"run longer than the clue", "1 2", "??###?", 2, {"[0,0]", ""}, nullptr, {}, 0, "", 1},
    {"no start for clue 2", "1 1 2", "..###.", 2, {"[0,0]", "[0,0]", ""}, nullptr, {}, 0, "", 2},
    {"first clue has no start", "2", "###..", 2, {""}, nullptr, {}, 0, "", 0},
    {"ranges but no covering block",
     "1 1",
     "#.#.#",
     2,
     {"[0,0] [2,2] [4,4]", "[0,0] [2,2] [4,4]"},
     nullptr,
     {},
     0,
     "",
     255},
    {"known colour without a clue", "1/1", "??2??", 3, {"[0,4]"}, nullptr, {}, 0, "", 255},
};

// The analysis and the reference it replaced, both held to the same table.
struct Analysis {
  const char* Name;
  // Both analyses share this signature, so the same loop can drive them and compare them with the
  // same expectations.
  LineResult (*Analyze)(SolverState& s, LineKind kind, int index);
};
const Analysis kAnalyses[] = {{"placements", AnalyzeLine}, {"reference", ReferenceAnalyzeLine}};

// The ASSERT checks leave the whole test at the first failure, so later table entries are then not
// run; name tells which combination failed.
TEST(SolverLineAnalysis, StartRangesDecidedCellsSpansAndMarks) {
  for (const LineCase& c : kCases) {
    for (const Analysis& analysis : kAnalyses)
      for (LineKind kind : {LineKind::Row, LineKind::Column}) {
        const std::string name = std::string(c.Name) +
                                 (kind == LineKind::Row ? " (row, " : " (column, ") +
                                 analysis.Name + ")";
        OneLine line(kind, c.Clues, c.Known, c.Colors);
        SolverState& s = line.S();

        if (!c.StartRanges.empty()) {
          // Collects the starts directly, ahead of the analysis, since the masks are an
          // intermediate result that LineResult does not carry.
          const LineView view = MakeLineView(s, kind, 0);
          CollectLineMasks(s, view);
          for (std::size_t m = 0; m < c.StartRanges.size(); ++m)
            EXPECT_EQ(RangesText(s.Masks.Starts[m]), c.StartRanges[m]) << name << ", clue " << m;
        }

        const LineResult result = analysis.Analyze(s, kind, 0);
        // Still 1 after the masks were collected above: only the analysis itself counts.
        EXPECT_EQ(s.LinesAnalysed, 1u) << name;
        if (c.After) {
          ASSERT_FALSE(result.Conflict) << name;
          EXPECT_EQ(line.Cells(), c.After) << name;
          for (std::size_t color = 0; color < c.Spans.size(); ++color)
            EXPECT_EQ(MaskText(line.Own()[color]), c.Spans[color]) << name << ", colour " << color;
          EXPECT_EQ(result.LineMarks, c.LineMarks) << name;
          EXPECT_EQ(line.Marks(), c.Marks) << name;
          // Expected even where no cell was decided and LineMarks is 0, as in the first table
          // entry.
          EXPECT_TRUE(line.Redrawn()) << name;
        } else {
          ASSERT_TRUE(result.Conflict) << name;
          EXPECT_EQ(result.ConflictClue, c.ConflictClue) << name;
          // Nothing is written on a conflict.
          EXPECT_EQ(line.Cells(), c.Known) << name;
          // Each colour, background included, must still have its initial span over the full line.
          for (int color = 0; color < c.Colors; ++color)
            EXPECT_EQ(MaskText(line.Own()[color]), "[0," + std::to_string(strlen(c.Known)) + ")")
                << name;
          EXPECT_EQ(line.Marks().find('x'), std::string::npos) << name;
          EXPECT_FALSE(line.Redrawn()) << name;
        }
      }
  }
}

// Positions the crossing lines exclude for a colour are not reachable, so
// the clue is squeezed into the rest of the line.
TEST(SolverLineAnalysis, CrossingLinesLimitTheStarts) {
  // One row of six cells, so the clue 3 could start at 0 to 3 if the columns set no limit.
  SolverFixture fix({"3"}, {"1", "1", "1", "1", "1", "1"});
  SolverState& s = *fix.State;
  // Columns 0 and 4 no longer allow colour 1 in row 0.
  SetAllowed(s, LineKind::Column, 0, 1, 0);
  SetAllowed(s, LineKind::Column, 4, 1, 0);
  // With cells 0 and 4 closed, cells 1 to 3 are the only stretch of three left; cell 5 stands
  // alone. The clue is fixed at start 1 and the other three cells become background.
  const LineResult result = AnalyzeLine(s, LineKind::Row, 0);
  ASSERT_FALSE(result.Conflict);
  EXPECT_EQ(PictureText(fix.puzzle)[0], ".###..");
  EXPECT_EQ(MaskText(s.RowSpans[0][1]), "[1,4)");
  EXPECT_EQ(result.LineMarks, 6);  // every cell of the row is newly decided
}

// "1 1" fills three cells in one way only, so the first call solves the row. The list of colour 0
// is emptied although cell 1 is background.
TEST(SolverLineAnalysis, ColourZeroListIsEmptiedAndLaterCallsStartClean) {
  SolverFixture fix({"1 1"}, {"1", "1", "1"});
  SolverState& s = *fix.State;
  EXPECT_EQ(MaskText(s.RowSpans[0][0]), "[0,3)");
  ASSERT_FALSE(AnalyzeLine(s, LineKind::Row, 0).Conflict);
  EXPECT_EQ(PictureText(fix.puzzle)[0], "#.#");
  EXPECT_EQ(MaskText(s.RowSpans[0][0]), "");
  // A second analysis of the solved line finds nothing new.
  s.ColDirty.assign(3, false);
  const LineResult again = AnalyzeLine(s, LineKind::Row, 0);
  ASSERT_FALSE(again.Conflict);
  EXPECT_EQ(again.LineMarks, 0);
  // A call that finds nothing new is counted as well.
  EXPECT_EQ(s.LinesAnalysed, 2u);
}
}  // namespace
