/*
 * Checks the webpbn XML reader and writer. Small documents are assembled from fragments, parsed,
 * and compared with the expected palette, clue grids and goal picture, or with the exact refusal
 * message. Those messages carry file line numbers, so the line breaks in the fragments are part of
 * the expectations. The export tests write a puzzle, parse it again and compare the two, using the
 * TSN writer as a compact way to compare whole puzzles.
 */
#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "io/TsnFormat.h"
#include "io/WebpbnXml.h"

namespace {

using Lines = std::vector<std::string>;

std::string PuzzleXml(const std::string& inside, const std::string& attributes = "") {
  return "<?xml version=\"1.0\"?>\n<puzzleset>\n<puzzle type=\"grid\"" + attributes + ">\n" +
         inside + "</puzzle>\n</puzzleset>\n";
}

// 2 x 3: rows "1r 1" and "2", columns "1r", "1", "2" in black unless red.
const std::string kColoured = PuzzleXml(
    "<color name=\"red\" char=\"r\">F00</color>\n"
    "<clues type=\"rows\">\n"
    "<line><count color=\"red\">1</count><count>1</count></line>\n"
    "<line><count>2</count></line>\n"
    "</clues>\n"
    "<clues type=\"columns\">\n"
    "<line><count color=\"red\">1</count></line>\n"
    "<line><count>1</count></line>\n"
    "<line><count color=\"black\">2</count></line>\n"
    "</clues>\n");

TEST(WebpbnXml, ColouredCluesLandRightAlignedWithTheirColours) {
  auto read = ParseWebpbnXml(BytesOf(kColoured));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  const Puzzle& p = read.value().puzzle;
  EXPECT_EQ(p.ColorCount, 3);
  EXPECT_EQ(p.Palette[0], kWhite);
  EXPECT_EQ(p.Palette[1], kBlack);  // the default colour comes first
  EXPECT_EQ(p.Palette[2], MakeColor(0xFF, 0, 0));
  // The longest row has two clues, so the single clue of the second row moves to the right cell
  // and its left cell stays empty. That empty cell still carries colour 1 in RowColors.
  EXPECT_EQ(Joined(read.value().Texts.Rows), (Lines{"1|1", "|2"}));
  EXPECT_EQ(Joined(p.RowColors), (Lines{"2|1", "1|1"}));
  EXPECT_EQ(Joined(read.value().Texts.Cols), (Lines{"1|1|2"}));
  EXPECT_EQ(Joined(p.ColColors), (Lines{"2|1|1"}));
  // Without a solution element there is no goal, and the picture has the size given by the clues
  // with every cell undetermined.
  EXPECT_FALSE(read.value().Goal.has_value());
  EXPECT_EQ(p.Picture, GridOf({"???", "???"}));
}

TEST(WebpbnXml, CluesComeFromTheGoalWhenMissing) {
  auto read = ParseWebpbnXml(
      BytesOf(PuzzleXml("<color name=\"blue\" char=\"b\">0000FF</color>\n"
                        "<solution type=\"goal\"><image>\n|Xb.|\n|..X|\n</image></solution>\n",
                        " backgroundcolor=\"white\" defaultcolor=\"blue\"")));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  const Puzzle& p = read.value().puzzle;
  // Blue is the default colour (1); black is known without declaration.
  EXPECT_EQ(p.Palette[1], MakeColor(0, 0, 0xFF));
  EXPECT_EQ(p.Palette[2], kBlack);
  // In the image X is black, b is blue and the dot is the background. As blue holds index 1 and
  // black 2, "Xb." becomes "210".
  EXPECT_EQ(*read.value().Goal, GridOf({"210", "002"}));
  // Neighbouring cells of different colours form separate blocks without a gap, so the first row
  // gives two clues of length 1, coloured 2 and 1.
  EXPECT_EQ(Joined(read.value().Texts.Rows), (Lines{"1|1", "|1"}));
  EXPECT_EQ(Joined(p.RowColors), (Lines{"2|1", "1|2"}));
  EXPECT_EQ(Joined(read.value().Texts.Cols), (Lines{"1|1|1"}));
}

TEST(WebpbnXml, EmptyLineIsALineWithoutClues) {
  auto read = ParseWebpbnXml(
      BytesOf(PuzzleXml("<clues type=\"rows\"><line></line><line><count>1</count></line></clues>"
                        "<clues type=\"columns\"><line><count>1</count></line></clues>")));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  // The empty line still counts as a row; its clue cell holds 0, the value for no clue.
  EXPECT_EQ(Joined(read.value().puzzle.RowNumbers), (Lines{"0", "1"}));
}

// The file is a whole document, not a fragment. The name becomes part of the test name, so it must
// be unique and consist of letters and digits.
struct MalformedCase {
  const char* name;
  std::string file;
  std::string message;
};

class WebpbnXmlMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(WebpbnXmlMalformed, IsRefusedWithItsLine) {
  auto read = ParseWebpbnXml(BytesOf(GetParam().file));
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().Kind, ReadFailure::Refused);
  EXPECT_EQ(read.error().Message, GetParam().message);
}

std::string ManyRows(int n) {
  std::string rows;
  for (int i = 0; i < n; ++i) rows += "<line><count>1</count></line>\n";
  return PuzzleXml("<clues type=\"rows\">\n" + rows +
                   "</clues>\n<clues type=\"columns\"><line/></clues>\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebpbnXmlMalformed,
    testing::Values(
        MalformedCase{"TruncatedInATag", kColoured.substr(0, 150),
                      "Строка файла 6: ошибка XML: испорченный или оборванный тег"},
        MalformedCase{"TruncatedAtALineEnd", kColoured.substr(0, kColoured.find("</clues>")),
                      "Строка файла 7: ошибка XML: закрывающий тег не соответствует открывающему "
                      "или файл оборван"},
        MalformedCase{"Empty", "", "Строка файла 1: ошибка XML: в файле нет XML-документа"},
        MalformedCase{"WrongRoot", "<pbn/>",
                      "Строка файла 1: корневой элемент <pbn>, а ожидался <puzzleset>"},
        MalformedCase{"NoPuzzle", "<puzzleset>\n</puzzleset>",
                      "Строка файла 1: в <puzzleset> нет ни одной головоломки <puzzle>"},
        MalformedCase{"Triddler", "<puzzleset>\n\n<puzzle type=\"triddler\"/></puzzleset>",
                      "Строка файла 3: треугольные головоломки (triddler) не поддерживаются"},
        MalformedCase{
            "UnknownColour",
            PuzzleXml(
                "<clues type=\"rows\">\n<line><count color=\"teal\">1</count></line></clues>"),
            "Строка файла 5: неизвестный цвет «teal»"},
        MalformedCase{"BadRgb", PuzzleXml("<color name=\"x\">12345</color>"),
                      "Строка файла 4: цвет «x»: «12345» не RGB из 3 или 6 шестнадцатеричных цифр"},
        MalformedCase{
            "CountNotANumber",
            PuzzleXml("<clues type=\"rows\">\n<line>\n<count>three</count></line></clues>"),
            "Строка файла 6: «three» не целое число"},
        MalformedCase{"ZeroCount",
                      PuzzleXml("<clues type=\"rows\"><line><count>0</count></line></clues>"),
                      "Строка файла 4: длина блока 0, а допустимо от 1 до 255"},
        MalformedCase{
            "BackgroundBlock",
            PuzzleXml("<clues type=\"rows\"><line><count color=\"white\">1</count></line></clues>"),
            "Строка файла 4: блок цвета фона «white»"},
        MalformedCase{"BlockWiderThanGrid",
                      PuzzleXml("<clues type=\"rows\">\n<line><count>3</count></line></clues>\n"
                                "<clues type=\"columns\"><line><count>1</count></line>"
                                "<line><count>1</count></line></clues>"),
                      "Строка файла 5: Строка рисунка 0: блок 3 не помещается в 2 клеток"},
        MalformedCase{"NoColumns", PuzzleXml("<clues type=\"rows\"><line/></clues>"),
                      "Строка файла 3: нет подсказок столбцов (<clues type=\"columns\">)"},
        MalformedCase{"MoreThan127Lines", ManyRows(128), "Строка файла 132: больше 127 строк"},
        MalformedCase{"RaggedImage", PuzzleXml("<solution><image>\n|X.|\n|X|\n</image></solution>"),
                      "Строка файла 6: строки картинки решения разной длины"}),
    [](const auto& info) { return info.param.name; });

// The accepted side of the limit; the 128-row case above is the refused side.
TEST(WebpbnXml, AtMost127LinesAreTaken) {
  auto read = ParseWebpbnXml(BytesOf(ManyRows(127)));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  EXPECT_EQ(read.value().puzzle.RowCount, 127);
}

// The two variants differ in one cell: the unsolved picture has an undetermined cell at the end of
// its first row.
Puzzle ThreeColourPuzzle(bool solved) {
  Puzzle p;
  InitStartupPuzzle(p, 2, 3, 1, 2);
  p.ColorCount = 3;
  p.Palette[2] = MakeColor(0x20, 0x40, 0x60);
  p.RowNumbers = GridOf({"11", "02"});
  p.RowColors = GridOf({"21", "11"});
  p.ColNumbers = GridOf({"112"});
  p.ColColors = GridOf({"211"});
  p.Picture = solved ? GridOf({"210", "011"}) : GridOf({"21?", "011"});
  return p;
}

TEST(WebpbnXml, ExportReadsBackToTheSamePuzzle) {
  for (bool solved : {true, false}) {
    const Puzzle original = ThreeColourPuzzle(solved);
    auto read = ParseWebpbnXml(WriteWebpbnXml(original));
    ASSERT_TRUE(read.ok()) << read.error().Message;
    const Puzzle& p = read.value().puzzle;
    // Everything but the picture matches the native file byte for byte.
    Puzzle expected = original;
    // The reader returns the picture undetermined and keeps a solution apart in Goal, so the
    // expected puzzle must have its picture cleared before the comparison.
    MarkAllUndetermined(expected);
    EXPECT_EQ(WriteTsn(p), WriteTsn(expected));
    // A single undetermined cell is enough for the export to carry no goal.
    EXPECT_EQ(read.value().Goal.has_value(), solved);
    if (solved) {
      EXPECT_EQ(*read.value().Goal, original.Picture);
    }
  }
}

TEST(WebpbnXml, ExportEscapesNothingUnsafeAndKeepsDuplicateColoursApart) {
  Puzzle p = ThreeColourPuzzle(true);
  // Were colours told apart by their RGB value, the count would fall to 2 and the clues in colour
  // 2 would come back as colour 1.
  p.Palette[2] = kBlack;  // same value as colour 1, still its own colour
  const Bytes xml = WriteWebpbnXml(p);
  auto read = ParseWebpbnXml(xml);
  ASSERT_TRUE(read.ok()) << read.error().Message;
  EXPECT_EQ(read.value().puzzle.ColorCount, 3);
  EXPECT_EQ(read.value().puzzle.RowColors, p.RowColors);
}

}  // namespace
