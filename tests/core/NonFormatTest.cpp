/*
 * Feeds small puzzle files, held as strings, to ParseNon and checks either the puzzle it returns
 * or the exact refusal. The accepting tests assert success before they touch read.value(), so a
 * failed read ends the test with the parser's own message. Clue grids are compared as joined text,
 * with a bar between cells; for columns one string runs across the whole width at one depth. The
 * refusals come from a table that one parameterised test works through.
 */
#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "io/NonFormat.h"

namespace {

using Lines = std::vector<std::string>;

// Inside a block a blank line is an empty clue: the middle column is blank, hence 1||1. The blank
// lines between the blocks are not counted. The row "0" is empty too, and the trailing comma of
// "1, 1," adds no block.
TEST(NonFormat, BlackAndWhiteWithPropertiesAndGoal) {
  auto read = ParseNon(BytesOf(
      "catalogue \"x\"\ntitle \"Small\"\nwidth 3\nheight 2\n\nrows\n1, 1,\n0\n\ncolumns\n1\n\n1\n"
      "goal \"101000\"\n"));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  const Puzzle& p = read.value().puzzle;
  EXPECT_EQ(p.ColorCount, 2);
  EXPECT_EQ(p.Palette[0], kWhite);
  EXPECT_EQ(p.Palette[1], kBlack);
  EXPECT_EQ(Joined(read.value().Texts.Rows), (Lines{"1|1", "|"}));
  EXPECT_EQ(Joined(read.value().Texts.Cols), (Lines{"1||1"}));
  EXPECT_EQ(*read.value().Goal, GridOf({"101", "000"}));
}

// With a number, rows and columns set the size; alone on a line they open the block.
TEST(NonFormat, ColourExtensionAndCountsNamedRowsColumns) {
  auto read =
      ParseNon(BytesOf("rows 2\r\ncolumns 2\r\ncolor a #ff0000\r\ncolor b #00ff00\r\n"
                       "rows\r\n1a 1b\r\n2\r\ncolumns\r\n1a,1\r\n1b,1\r\n"));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  const Puzzle& p = read.value().puzzle;
  // Background is 0, a and b take 1 and 2 in order of declaration, and black, used by numbers
  // without a letter, comes after them as 3.
  EXPECT_EQ(p.ColorCount, 4);
  EXPECT_EQ(p.Palette[1], MakeColor(0xFF, 0, 0));
  EXPECT_EQ(p.Palette[2], MakeColor(0, 0xFF, 0));
  EXPECT_EQ(p.Palette[3], kBlack);
  // Short clues are pushed to the end, so the lone 2 sits in the second cell. The unused cell
  // before it has colour 1, which is why the second row reads 1|3.
  EXPECT_EQ(Joined(p.RowColors), (Lines{"1|2", "1|3"}));
  EXPECT_EQ(Joined(read.value().Texts.Rows), (Lines{"1|1", "|2"}));
  EXPECT_EQ(Joined(p.ColColors), (Lines{"1|2", "3|3"}));
}

// The goal splits into the rows 10 and 11. Read downwards, column 0 has a run of 2 and column 1 a
// run of 1.
TEST(NonFormat, MissingColumnsComeFromTheGoal) {
  auto read = ParseNon(BytesOf("width 2\nheight 2\nrows\n1\n2\ngoal \"1011\"\n"));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  EXPECT_EQ(Joined(read.value().Texts.Cols), (Lines{"2|1"}));
}

struct MalformedCase {
  const char* name;
  std::string file;
  std::string message;
};

class NonMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(NonMalformed, IsRefusedWithItsLine) {
  auto read = ParseNon(BytesOf(GetParam().file));
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().Kind, ReadFailure::Refused);
  EXPECT_EQ(read.error().Message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NonMalformed,
    testing::Values(
        MalformedCase{"Empty", "", "Строка файла 1: не задано число строк рисунка (height)"},
        MalformedCase{"CountNotANumber", "width x\n",
                      "Строка файла 1: число столбцов «x» не целое число"},
        MalformedCase{"TooManyLines", "width 2\nheight 128\n",
                      "Строка файла 2: число строк рисунка 128, а допустимо от 1 до 127"},
        MalformedCase{"BlockBeforeCount", "rows\n1\n",
                      "Строка файла 1: блок rows стоит раньше, чем задан height"},
        MalformedCase{"TruncatedBlock", "width 1\nheight 3\nrows\n1\n1\n",
                      "Строка файла 6: файл кончился: в блоке rows 2 линий из 3"},
        MalformedCase{"RuleNotANumber", "width 1\nheight 1\nrows\n1,x\n",
                      "Строка файла 4: «x» не блок (число с необязательной буквой цвета)"},
        MalformedCase{"BlockWiderThanGrid", "width 2\nheight 1\nrows\n3\ncolumns\n1\n1\n",
                      "Строка файла 4: Строка рисунка 0: блок 3 не помещается в 2 клеток"},
        MalformedCase{"UnknownColour", "color a #ff00\n",
                      "Строка файла 1: неизвестный цвет «#ff00»"},
        MalformedCase{"NoColumnsNoGoal", "width 1\nheight 1\nrows\n1\n",
                      "Строка файла 5: нет блока columns и решения goal"},
        MalformedCase{"GoalOfWrongSize", "width 2\nheight 1\nrows\n1\ngoal \"101\"\n",
                      "Строка файла 5: в решении goal 3 знаков, а клеток 2"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
