// Clues derived from a picture: placement in the clue grids, colours,
// undetermined cells, growing grids, and every corpus puzzle's own goal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/PuzzleFile.h"
#include "core/PuzzleText.h"
#include "model/PictureClues.h"

namespace fs = std::filesystem;

namespace {

// A clue cell as "number/colour", "-" when it holds no number.
std::string CellText(std::uint8_t number, std::uint8_t colour) {
  // The colour of an unused cell is dropped here, so the comparisons below ignore it.
  return number == 0 ? "-" : std::to_string(number) + "/" + std::to_string(colour);
}

// Unused cells are kept as "-", so a comparison of two grids also covers their depth and the
// alignment of the clues.
std::vector<std::string> RowClueGrid(const Puzzle& p) {
  std::vector<std::string> text;
  for (int r = 0; r < p.RowCount; ++r) {
    std::string line;
    for (int k = 0; k < p.RowClueDepth; ++k)
      line += (k ? " " : "") + CellText(p.RowNumbers[r][k], p.RowColors[r][k]);
    text.push_back(line);
  }
  return text;
}

// One line per column, its clue cells top to bottom.
std::vector<std::string> ColClueGrid(const Puzzle& p) {
  // Column clues are stored depth first, [k][c], the other way round from the row clues; the loops
  // turn them so that each string is one column.
  std::vector<std::string> text;
  for (int c = 0; c < p.ColCount; ++c) {
    std::string line;
    for (int k = 0; k < p.ColumnClueDepth; ++k)
      line += (k ? " " : "") + CellText(p.ColNumbers[k][c], p.ColColors[k][c]);
    text.push_back(line);
  }
  return text;
}

// clueCols is the starting depth of the row clues and clueRows that of the column clues.
struct Case {
  const char* name;
  std::vector<std::string> picture;
  int clueCols, clueRows;  // clue grid sizes before
  std::vector<std::string> rowClues, colClues;
};

class PictureCluesTable : public ::testing::TestWithParam<Case> {};

// Starts from clue grids of a chosen size filled with stale numbers, derives the clues, then
// compares both grids in full.
TEST_P(PictureCluesTable, ReplacesTheCluesWithThoseOfThePicture) {
  const Case& c = GetParam();
  Puzzle p;
  InitStartupPuzzle(p, static_cast<std::uint8_t>(c.picture.size()),
                    static_cast<std::uint8_t>(c.picture[0].size()),
                    static_cast<std::uint8_t>(c.clueRows), static_cast<std::uint8_t>(c.clueCols));
  // Allows the colours 1 to 3, the highest used in the table.
  p.ColorCount = 4;
  // Old clues everywhere, so that a cell left over would show.
  for (ByteGrid* numbers : {&p.RowNumbers, &p.ColNumbers})
    for (ByteRow& row : *numbers) std::fill(row.begin(), row.end(), std::uint8_t{9});
  SetPicture(p, c.picture);
  // A copy, since the call below works on p itself. The undetermined cells must also come out as
  // they were, although they count as background.
  const ByteGrid picture = p.Picture;
  SetCluesFromPicture(p);
  EXPECT_EQ(RowClueGrid(p), c.rowClues);
  EXPECT_EQ(ColClueGrid(p), c.colClues);
  EXPECT_EQ(p.Picture, picture);
}

// The first case starts with row depth 3 though its longest row needs 2, and the spare column of
// "-" must stay: grids grow but do not shrink. In the last case "1212121" has seven blocks, so the
// depth rises from 1 to 7 and the four blocks of "#.#.#.#" get three unused cells in front.
const Case kCases[] = {
    {"OneColourGridsKeepTheirSize",
     {"##.#", "....", "#.##"},
     3,
     2,
     {"- 2/1 1/1", "- - -", "- 1/1 2/1"},
     {"1/1 1/1", "- 1/1", "- 1/1", "1/1 1/1"}},
    {"AdjacentColoursAreSeparateBlocks",
     {"1122", "2.33"},
     1,
     1,
     {"2/1 2/2", "1/2 2/3"},
     {"1/1 1/2", "- 1/1", "1/2 1/3", "1/2 1/3"}},
    {"UndeterminedCountsAsBackground",
     {"#?#", "???"},
     1,
     1,
     {"1/1 1/1", "- -"},
     {"1/1", "-", "1/1"}},
    {"GridsGrowToTheLongestLine",
     {"#.#.#.#", "1212121"},
     1,
     1,
     {"- - - 1/1 1/1 1/1 1/1", "1/1 1/2 1/1 1/2 1/1 1/2 1/1"},
     {"2/1", "1/2", "2/1", "1/2", "2/1", "1/2", "2/1"}},
};

INSTANTIATE_TEST_SUITE_P(Pictures, PictureCluesTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Blocks of different colours need no gap, so 127 cells can hold 127 blocks of length 1. That is
// the deepest clue a line of this length can have.
TEST(PictureClues, ALineOf127AlternatingCellsNeeds127ClueCells) {
  Puzzle p;
  InitStartupPuzzle(p, 1, 127, 1, 1);
  p.ColorCount = 3;
  for (int c = 0; c < 127; ++c) p.Picture[0][c] = static_cast<std::uint8_t>(1 + c % 2);
  SetCluesFromPicture(p);
  EXPECT_EQ(p.RowClueDepth, 127);
  EXPECT_EQ(p.RowNumbers[0][0], 1);
  // The picture's colours are 1 + c % 2, so the last cell, 126, has colour 1 and its neighbour 125
  // colour 2. With the grid completely full, block k must land in clue cell k.
  EXPECT_EQ(p.RowColors[0][126], 1);
  EXPECT_EQ(p.RowColors[0][125], 2);
}

// Every corpus file that carries its answer: the clues derived from the
// answer are the clues the file gives, cell for cell.
TEST(PictureClues, CorpusGoalsGiveTheFilesClues) {
  const fs::path corpus = fs::path(TESSELLON_SHARED_DIR) / "corpus";
  // With an error code a missing directory gives false instead of throwing, and the test is
  // skipped.
  std::error_code error;
  if (!fs::is_directory(corpus, error)) GTEST_SKIP() << "no corpus";
  int goals = 0;
  for (const auto& entry : fs::recursive_directory_iterator(corpus, error)) {
    if (!entry.is_regular_file()) continue;
    const std::string path = entry.path().string();
    if (FormatOfFileNameAnyCase(path) == PuzzleFormat::Unsupported) continue;
    const auto loaded = ReadPuzzleFile(path);
    // Files that fail to load, or that carry no answer, are passed over and not counted.
    if (!loaded.ok() || !loaded.value().Goal) continue;
    const Puzzle& file = loaded.value().puzzle;
    Puzzle derived = file;
    // Grids keep any spare depth, so leaving the file's depth in place would hide a wrong size.
    // Starting from 1 makes the derived grids grow to the depth they need; the resize has to
    // follow so that the grids match the new depths.
    derived.RowClueDepth = derived.ColumnClueDepth = 1;
    ResizePuzzle(derived);
    derived.Picture = *loaded.value().Goal;
    SetCluesFromPicture(derived);
    EXPECT_EQ(RowClueGrid(derived), RowClueGrid(file)) << path;
    EXPECT_EQ(ColClueGrid(derived), ColClueGrid(file)) << path;
    ++goals;
  }
  // Keeps the test from passing when the corpus is there but not one answer was compared.
  EXPECT_GT(goals, 0);
  std::cout << goals << " corpus goals checked\n";
}

}  // namespace
