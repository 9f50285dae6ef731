/*
 * Checks how clue texts from two grids become byte numbers in a puzzle, and what is kept and
 * reported when a text is refused. A test fills sparse maps of texts, and Run hands
 * IntakeClueTexts two callbacks that log each request and answer from the maps. The reading order,
 * stored numbers and host messages are then compared. The last tests go beneath that, to
 * ParseClueText for one text and ReadClueTexts for the place of a fault.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FakeSolverHost.h"
#include "model/Puzzle.h"
#include "solver/ClueIntake.h"
#include "solver/SolverMessages.h"

namespace {
// Clue grids as maps from (column, row) to text; cells not listed are empty.
using GridTexts = std::map<std::pair<int, int>, std::string>;

struct Intake {
  Puzzle puzzle;
  FakeSolverHost Host;
  GridTexts RowGrid, ColGrid;
  std::vector<std::string> Reads;  // "R k,r" / "C c,k" in reading order

  Intake() {
    InitStartupPuzzle(puzzle, 2, 3, 2, 2);  // 2 rows, 3 columns, 2 clue rows, 2 clue columns
    // A picture of ones lets a test tell whether a refused intake has changed it.
    for (ByteRow& row : puzzle.Picture) row.assign(row.size(), 1);
  }
  bool Run() {
    auto rowText = [this](int col, int row) {
      Reads.push_back("R " + std::to_string(col) + ',' + std::to_string(row));
      auto it = RowGrid.find({col, row});
      return it == RowGrid.end() ? std::string() : it->second;
    };
    auto colText = [this](int col, int row) {
      Reads.push_back("C " + std::to_string(col) + ',' + std::to_string(row));
      auto it = ColGrid.find({col, row});
      return it == ColGrid.end() ? std::string() : it->second;
    };
    return IntakeClueTexts(puzzle, rowText, colText, Host);
  }
};

TEST(BuildClueIntake, ReadsRowCluesRowByRowThenColumnCluesClueRowByClueRow) {
  Intake intake;
  // Map keys put the column first, the number grids the row: key {1, 0} with "2" is expected in
  // RowNumbers[0][1], and " 7" at {1, 1} loses its blank. Key {0, 1} is not listed, so its empty
  // text is stored as 0.
  intake.RowGrid = {{{0, 0}, "3"}, {{1, 0}, "2"}, {{1, 1}, " 7"}};
  intake.ColGrid = {{{0, 0}, "1"}, {{2, 1}, "31 "}, {{1, 1}, "0"}};
  ASSERT_TRUE(intake.Run());
  EXPECT_TRUE(intake.Host.Messages.empty());
  EXPECT_EQ(intake.Reads, (std::vector<std::string>{"R 0,0", "R 1,0", "R 0,1", "R 1,1", "C 0,0",
                                                    "C 1,0", "C 2,0", "C 0,1", "C 1,1", "C 2,1"}));
  EXPECT_EQ(intake.puzzle.RowNumbers, (ByteGrid{{3, 2}, {0, 7}}));
  EXPECT_EQ(intake.puzzle.ColNumbers, (ByteGrid{{1, 0, 0}, {0, 0, 31}}));
}

TEST(BuildClueIntake, BadTextStopsWithNumbersBeforeItKept) {
  const char* bad[] = {"x",  " ",   "3a",  "256", "-1", "+1",         "300",
                       "$1", "0x1", "1 2", "\t1", "٣",  "99999999999"};
  for (const char* text : bad) {
    Intake intake;
    // Nines mark what intake has not reached. Row cell (1, 1) has no text and must turn from 9 to
    // 0, while the column cells from the bad one on must still hold 9.
    intake.puzzle.RowNumbers = {{9, 9}, {9, 9}};
    intake.puzzle.ColNumbers = {{9, 9, 9}, {9, 9, 9}};
    intake.RowGrid = {{{0, 0}, "4"}, {{1, 0}, "5"}, {{0, 1}, "6"}};
    intake.ColGrid = {{{0, 0}, "1"}, {{1, 0}, text}};
    EXPECT_FALSE(intake.Run()) << text;
    EXPECT_EQ(intake.Host.Messages, std::vector<std::string>{"Некорректные данные"}) << text;
    // Everything before the bad cell is stored; the bad cell and what follows are not.
    EXPECT_EQ(intake.puzzle.RowNumbers, (ByteGrid{{4, 5}, {6, 0}})) << text;
    EXPECT_EQ(intake.puzzle.ColNumbers, (ByteGrid{{1, 9, 9}, {9, 9, 9}})) << text;
    EXPECT_EQ(intake.Reads.back(), "C 1,0") << text;
    for (const ByteRow& row : intake.puzzle.Picture)
      for (std::uint8_t v : row) EXPECT_EQ(v, 1) << text << ": the picture is untouched";
  }
}

TEST(BuildClueIntake, EdgesOfTheByteRangeAreAccepted) {
  Intake intake;
  intake.RowGrid = {{{0, 0}, "255"}, {{1, 0}, "0"}};
  ASSERT_TRUE(intake.Run());
  EXPECT_EQ(intake.puzzle.RowNumbers[0], (ByteRow{255, 0}));
}

TEST(ClueText, DecimalDigitsWithBlanksAroundThemAreTheOnlyClues) {
  // An empty text is the number 0, but a text of blanks alone is refused. Leading zeros pass,
  // while "-0" fails for its sign although its value would fit in a byte.
  const std::pair<const char*, std::optional<std::uint8_t>> cases[] = {
      {"", 0},
      {"7", 7},
      {"  12  ", 12},
      {"007", 7},
      {"255", 255},
      {"256", std::nullopt},
      {"1000000000000", std::nullopt},
      {" ", std::nullopt},
      {"1 2", std::nullopt},
      {"$1", std::nullopt},
      {"0x1", std::nullopt},
      {"+1", std::nullopt},
      {"-0", std::nullopt},
      {"1.0", std::nullopt},
      {"\t1", std::nullopt},
      {"1\n", std::nullopt},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(ParseClueText(text), want) << '"' << text << '"';
}

TEST(ClueText, TheRefusedCellIsNamedByItsLineAndCell) {
  struct Case {
    GridTexts rows, cols;
    ClueTextFault want;
  };
  const Case cases[] = {
      {{{{1, 0}, "x"}}, {}, {true, 0, 1}},                  // row 0, clue column 1
      {{{{0, 1}, "4"}, {{1, 1}, "$2"}}, {}, {true, 1, 1}},  // row 1, clue column 1
      {{}, {{{2, 0}, "-3"}}, {false, 2, 0}},                // column 2, clue row 0
      {{}, {{{1, 1}, "300"}}, {false, 1, 1}},               // column 1, clue row 1
  };
  for (const Case& c : cases) {
    Puzzle puzzle;
    InitStartupPuzzle(puzzle, 2, 3, 2, 2);
    const auto text = [](const GridTexts& grid) {
      // The returned reader refers to the map instead of copying it, so the map must outlive the
      // ReadClueTexts call; here it belongs to the cases array.
      return [&grid](int col, int row) {
        auto it = grid.find({col, row});
        return it == grid.end() ? std::string() : it->second;
      };
    };
    const auto fault = ReadClueTexts(puzzle, text(c.rows), text(c.cols));
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(*fault, c.want) << fault->InRowClues << ' ' << fault->Line << ' ' << fault->Cell;
  }
  EXPECT_EQ(BadClueTextMessage(true, 3, 2), "Некорректные данные: строка 3, клетка 2");
  EXPECT_EQ(BadClueTextMessage(false, 0, 1), "Некорректные данные: столбец 0, клетка 1");
}
}  // namespace
