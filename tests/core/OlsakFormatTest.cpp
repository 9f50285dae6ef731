/*
 * Parses short files given as strings with ParseOlsakG and compares the resulting palette, sizes
 * and clue grids, or the refusal text, with expected values. Line ends carry meaning in this
 * format, so the strings spell out each newline, and the line numbers in the messages depend on
 * them. Malformed files sit in a table of their own, one of them built by a helper because of its
 * length.
 */
#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "io/OlsakFormat.h"

namespace {

using Lines = std::vector<std::string>;

// The declaration of 0 sets the background and that of 1 the colour of numbers without a letter.
// So r becomes colour 1, black colour 2, and the row "1r 1" has the colours 1|2. Text before the #
// line, after a colour and after the end line changes nothing.
TEST(OlsakFormat, DeclaredColoursInOrderWithDefaultAndBackground) {
  auto read = ParseOlsakG(
      BytesOf("A small test\n  with comment lines\n#d\n   r:&  red    comment\n   0:   #FFFFF0\n"
              "   1:*  black\n: rows\n1r 1\n2\n: columns\n1r\n1\n1\n: end\nignored\n"));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  const Puzzle& p = read.value().puzzle;
  EXPECT_EQ(p.ColorCount, 3);
  EXPECT_EQ(p.Palette[0], MakeColor(0xFF, 0xFF, 0xF0));
  EXPECT_EQ(p.Palette[1], MakeColor(0xFF, 0, 0));
  EXPECT_EQ(p.Palette[2], kBlack);
  EXPECT_EQ(Joined(read.value().Texts.Rows), (Lines{"1|1", "|2"}));
  EXPECT_EQ(Joined(p.RowColors), (Lines{"1|2", "1|2"}));
  EXPECT_EQ(Joined(p.ColColors), (Lines{"1|2|2"}));
}

// The blank line between the two column clues is an empty column, while those at the end of the
// file are dropped. The width comes from this count alone, so the distinction decides between 3
// columns and more.
TEST(OlsakFormat, WithoutDeclarationsBlocksAreBlackAndEndMayBeMissing) {
  auto read = ParseOlsakG(BytesOf(":\n1 1\n0\n:\n1\n\n1\n\n\n"));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  const Puzzle& p = read.value().puzzle;
  EXPECT_EQ(p.RowCount, 2);
  EXPECT_EQ(p.ColCount, 3);  // trailing blank lines are no columns
  EXPECT_EQ(p.ColorCount, 2);
  EXPECT_EQ(p.Palette[1], kBlack);
  EXPECT_EQ(Joined(read.value().Texts.Rows), (Lines{"1|1", "|"}));
  EXPECT_EQ(Joined(read.value().Texts.Cols), (Lines{"1||1"}));
}

struct MalformedCase {
  const char* name;
  std::string file;
  std::string message;
};

class OlsakMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(OlsakMalformed, IsRefusedWithItsLine) {
  auto read = ParseOlsakG(BytesOf(GetParam().file));
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().Kind, ReadFailure::Refused);
  EXPECT_EQ(read.error().Message, GetParam().message);
}

std::string ManyRows(int n) {
  std::string rows = ":\n";
  for (int i = 0; i < n; ++i) rows += "1\n";
  return rows + ":\n1\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OlsakMalformed,
    testing::Values(
        MalformedCase{"Empty", "", "Строка файла 1: нет строки «:», открывающей подсказки строк"},
        MalformedCase{"OnlyComments", "a\nb\n",
                      "Строка файла 3: нет строки «:», открывающей подсказки строк"},
        MalformedCase{"NoColumnBlock", ":\n1\n",
                      "Строка файла 3: нет строки «:», открывающей подсказки столбцов"},
        MalformedCase{"UnknownColourName", "#\n r:r  reddish\n:\n",
                      "Строка файла 2: неизвестный цвет «reddish»"},
        MalformedCase{"UndeclaredLetter", ":\n1q\n:\n1\n", "Строка файла 2: цвет «q» не объявлен"},
        MalformedCase{"CountNotANumber", ":\nx\n:\n1\n",
                      "Строка файла 2: «x» не блок (число с необязательной буквой цвета)"},
        MalformedCase{"BadDeclaration", "#d\nred\n:\n",
                      "Строка файла 2: ожидалось объявление цвета «буква:знак  цвет»"},
        MalformedCase{"BlockWiderThanGrid", ":\n2\n:\n1\n",
                      "Строка файла 2: Строка рисунка 0: блок 2 не помещается в 1 клеток"},
        MalformedCase{"MoreThan127Lines", ManyRows(128),
                      "Строка файла 129: больше 127 строк или столбцов"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
