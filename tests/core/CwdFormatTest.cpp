/*
 * Parses small .cwd files written as strings and compares the outcome with the expected puzzle or
 * refusal. Their layout is a row count, a column count, a line of numbers per picture row, a
 * separator line and a line of numbers per picture column. A successful parse gives both the clue
 * texts in their grid cells and a puzzle with the numbers; a refusal gives a message that names
 * the file line. The closing test sets the corpus .cwd files against their .tsn twins.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "IoTestSupport.h"
#include "io/CwdFormat.h"
#include "io/PuzzleFormats.h"
#include "io/TsnFormat.h"

namespace {

using Lines = std::vector<std::string>;

TEST(CwdFormat, TwoByThreeExampleGivesItsCountsCluesAndPalette) {
  // Two rows, three columns, row clues "2" and "1 1", an empty separator, then columns 2, 1 and 1.
  // The longest row line has two numbers, so the row clue grid is two cells wide and the lone 2
  // moves to the right cell.
  auto read = ParseCwd(BytesOf("2\n3\n2\n1 1\n\n2\n1\n1\n"));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  const Puzzle& p = read.value().puzzle;
  EXPECT_EQ(p.RowCount, 2);
  EXPECT_EQ(p.ColCount, 3);
  EXPECT_EQ(p.RowClueDepth, 2);
  EXPECT_EQ(p.ColumnClueDepth, 1);
  EXPECT_EQ(p.ColorCount, 2);
  EXPECT_EQ(p.Palette[0], kNoColor);
  EXPECT_EQ(p.Palette[1], kBlack);
  EXPECT_EQ(Joined(read.value().Texts.Rows), (Lines{"|2", "1|1"}));
  EXPECT_EQ(Joined(read.value().Texts.Cols), (Lines{"2|1|1"}));
  // A padding cell is an empty text above but the number 0 here, and its colour below is 1 like
  // that of a real clue.
  EXPECT_EQ(Joined(p.RowNumbers), (Lines{"0|2", "1|1"}));
  EXPECT_EQ(Joined(p.ColNumbers), (Lines{"2|1|1"}));
  EXPECT_EQ(Joined(p.RowColors), (Lines{"1|1", "1|1"}));
  EXPECT_EQ(Joined(p.ColColors), (Lines{"1|1|1"}));
  EXPECT_EQ(p.Picture, GridOf({"???", "???"}));
}

struct LayoutCase {
  const char* name;
  std::string file;
  Lines rowTexts;
  // One entry per clue row from the top, not per picture column, so a column's clues are read
  // downwards across the entries.
  Lines colTexts;
};

class CwdLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(CwdLayout, ClueTextsLandInTheirGridCells) {
  auto read = ParseCwd(BytesOf(GetParam().file));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  EXPECT_EQ(Joined(read.value().Texts.Rows), GetParam().rowTexts);
  EXPECT_EQ(Joined(read.value().Texts.Cols), GetParam().colTexts);
}

// In Columns the tallest clue has three numbers: "1 2 3" fills column 0 from the top, the 1 of
// column 1 drops to the bottom row, and "0 2 0" loses its last zero and takes the bottom two rows
// as 0 and 2. In LowBits 300 becomes 300 - 256 = 44 and -1 becomes 255. The separator may be
// empty, "-" or "xx" with the same effect.
INSTANTIATE_TEST_SUITE_P(
    Cases, CwdLayout,
    testing::Values(
        // Trailing zeros widen the grid but are not placed.
        LayoutCase{"TrailingZero", "1\n2\n3 1 0\n-\n1\n3\n", {"|3|1"}, {"1|3"}},
        // A zero before a number is kept as a text.
        LayoutCase{"LeadingZero", "1\n2\n0 3\n-\n1\n1\n", {"0|3"}, {"1|1"}},
        LayoutCase{"TextAfterHeader", "1 rows here\n2 and columns\n1\n\n1\n1\n", {"1"}, {"1|1"}},
        LayoutCase{"BlankLinesBeforeHeader", "\n \t\n1\n\n\n2\n1\n\n1\n1\n", {"1"}, {"1|1"}},
        LayoutCase{"CrLf", "2\r\n1\r\n1\r\n1\r\nxx\r\n1 1\r\n", {"1", "1"}, {"1", "1"}},
        LayoutCase{"TabsAndNoFinalNewline", "2\n1\n1\t\n 1 \n\n1\t1", {"1", "1"}, {"1", "1"}},
        // Numbers keep their low 8 bits, signs and leading zeros allowed.
        LayoutCase{"LowBits", "1\n3\n300 -1 +007\n\n1\n1\n1\n", {"44|255|7"}, {"1|1|1"}},
        // A number whose low bits are 0 counts as a zero.
        LayoutCase{"LowBitsZero", "1\n1\n1 256\n\n1\n", {"|1"}, {"1"}},
        // Columns bottom-aligned, rows right-aligned, widest line decides.
        LayoutCase{"Columns", "1\n3\n1\n\n1 2 3\n1\n0 2 0\n", {"1"}, {"1||", "2||0", "3|1|2"}},
        LayoutCase{"RestNeverRead", "1\n1\n1\n\n1\nanything at all\n", {"1"}, {"1"}}),
    [](const auto& info) { return info.param.name; });

struct MalformedCase {
  const char* name;
  std::string file;
  std::string message;
};

class CwdMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(CwdMalformed, IsRefusedWithItsLine) {
  auto read = ParseCwd(BytesOf(GetParam().file));
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().Kind, ReadFailure::Refused);
  EXPECT_EQ(read.error().Message, GetParam().message);
}

const std::string kManyNumbers = [] {
  std::string s = "1\n1\n";
  for (int i = 0; i < 128; ++i) s += "1 ";
  return s + "\n\n1\n";
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, CwdMalformed,
    testing::Values(
        MalformedCase{"Empty", "", "Строка файла 1: нет числа: число строк рисунка"},
        MalformedCase{"OnlyBlanks", "\n\n \n", "Строка файла 4: нет числа: число строк рисунка"},
        MalformedCase{"NoColumnCount", "2\n", "Строка файла 2: нет числа: число столбцов рисунка"},
        MalformedCase{"ZeroRows", "0\n1\n",
                      "Строка файла 1: число строк рисунка 0, а допустимо от 1 до 127"},
        MalformedCase{"TooManyColumns", "\n1\n128\n",
                      "Строка файла 3: число столбцов рисунка 128, а допустимо от 1 до 127"},
        MalformedCase{"HugeCount", "1\n99999999999999999999999999\n",
                      "Строка файла 2: число столбцов рисунка 99999999999999999999999999, а "
                      "допустимо от 1 до 127"},
        MalformedCase{"HeaderNotNumber", "rows 2\n",
                      "Строка файла 1: число строк рисунка: «rows» не целое число"},
        MalformedCase{"TokenNotNumber", "1\n1\n1 x2\n\n1\n", "Строка файла 3: «x2» не целое число"},
        MalformedCase{"Hex", "1\n1\n0x1\n\n1\n", "Строка файла 3: «0x1» не целое число"},
        MalformedCase{"TooLongToken", "1\n1\n" + std::string(33, '1') + "\n\n1\n",
                      "Строка файла 3: «" + std::string(33, '1') + "» не целое число"},
        MalformedCase{
            "OnlyZeros", "1\n1\n0 0\n\n1\n",
            "Строка файла 3: в подсказках строки рисунка 0 нет ни одного ненулевого числа"},
        MalformedCase{
            "EmptyRowLine", "2\n1\n1\n\n\n1\n",
            "Строка файла 4: в подсказках строки рисунка 1 нет ни одного ненулевого числа"},
        MalformedCase{
            "EmptyColumnLine", "1\n2\n1\n\n1\n\n",
            "Строка файла 6: в подсказках столбца рисунка 1 нет ни одного ненулевого числа"},
        MalformedCase{"MissingRow", "2\n1\n1\n",
                      "Строка файла 4: файл кончился, нет подсказок строки рисунка 1"},
        MalformedCase{"MissingSeparator", "1\n1\n1\n",
                      "Строка файла 4: нет строки-разделителя между строками и столбцами"},
        MalformedCase{"MissingColumn", "1\n2\n1\n\n1\n",
                      "Строка файла 6: файл кончился, нет подсказок столбца рисунка 1"},
        MalformedCase{
            "TooManyNumbers", kManyNumbers,
            "Строка файла 3: в подсказках строки рисунка 0 128 чисел, а допустимо не более 127"}),
    [](const auto& info) { return info.param.name; });

TEST(CwdFormat, WidestAllowedLineFixesTheClueCount) {
  std::string file = "1\n1\n";
  // Exactly at the limit, where the 128 numbers of kManyNumbers are one over it. The picture is a
  // single cell, so the clue depth is not bounded by the picture's size.
  for (int i = 0; i < 127; ++i) file += "1 ";
  auto read = ParseCwd(BytesOf(file + "\n\n1\n"));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  EXPECT_EQ(read.value().puzzle.RowClueDepth, 127);
}

}  // namespace

namespace {

// Every black-and-white corpus puzzle in .cwd form gives the clues of its
// native twin, cell for cell; those with a line without clues are refused.
TEST(CwdFormat, CorpusFilesMatchTheirNativeTwins) {
  namespace fs = std::filesystem;
  const fs::path corpus = fs::path(TESSELLON_SHARED_DIR) / "corpus";
  if (!fs::is_directory(corpus / "cwd")) GTEST_SKIP() << "no corpus";
  int matched = 0, refused = 0;
  for (const auto& entry : fs::directory_iterator(corpus / "cwd")) {
    auto cwd = ReadPuzzleBytes(entry.path().string(), PuzzleFormat::Cwd);
    auto tsn = ReadPuzzleBytes((corpus / "tsn" / entry.path().stem()).string() + ".tsn",
                               PuzzleFormat::Tsn);
    ASSERT_TRUE(cwd.ok() && tsn.ok()) << entry.path();
    auto imported = ParseCwd(cwd.value());
    auto native = ReadTsn(tsn.value());
    ASSERT_TRUE(native.ok()) << entry.path();
    if (!imported.ok()) {
      // The one refusal accepted here is that of a line without clues; another message fails the
      // test.
      EXPECT_NE(imported.error().Message.find("нет ни одного ненулевого числа"), std::string::npos)
          << entry.path() << ": " << imported.error().Message;
      ++refused;
      continue;
    }
    const Puzzle& a = imported.value().puzzle;
    const Puzzle& b = native.value().puzzle;
    // Padding zeros are part of the grids, so equality also requires the same clue depths and
    // alignment.
    EXPECT_EQ(a.RowNumbers, b.RowNumbers) << entry.path();
    EXPECT_EQ(a.ColNumbers, b.ColNumbers) << entry.path();
    ++matched;
  }
  // These counts keep the loop from passing on an empty or shrunken folder. The 11 is exact, so
  // adding or removing a puzzle with an empty line means changing it.
  EXPECT_GT(matched, 40);
  EXPECT_EQ(refused, 11);
}

}  // namespace
