/*
 * Pins the TSN byte layout and the reader's answers to damaged or unusual files. Most tests start
 * from one 25-byte example, change or cut it, and check either the puzzle read or the kind,
 * message and palette of the failure. Others write a puzzle built in memory and read it back. The
 * last two apply a read result, or the palette left by a failed read, to a puzzle that already has
 * another shape.
 */
#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "io/LoadedPuzzle.h"
#include "io/TsnFormat.h"

namespace {

const Bytes kWorkedExample = {0x02, 0x02, 0x01, 0x01, 0x02, 0xFF, 0xFF, 0xFF, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01,
                              0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x01};

// A three-colour puzzle with numbers in odd places, an unfinished picture
// and a palette entry without colour.
Puzzle SamplePuzzle() {
  Puzzle p;
  // The counts are rows, columns, column clue depth and row clue depth, so the row grids below
  // must be 3 x 3, the column grids 2 x 4 and the picture 3 x 4.
  InitStartupPuzzle(p, 3, 4, 2, 3);
  p.ColorCount = 3;
  p.Palette[0] = kNoColor;
  p.Palette[2] = MakeColor(0x12, 0x34, 0x56);
  p.RowNumbers = GridOf({"012", "300", "045"});
  p.RowColors = GridOf({"112", "211", "121"});
  p.ColNumbers = GridOf({"0100", "2013"});
  p.ColColors = GridOf({"1211", "2122"});
  p.Picture = GridOf({"012?", "????", "2100"});
  // GridOf takes one digit per cell, so a number above 9 has to be set afterwards.
  p.RowNumbers[0][0] = 200;
  return p;
}

TEST(TsnFormat, WorkedExampleReadsAndWritesByteForByte) {
  auto read = ReadTsn(kWorkedExample);
  // The message is streamed only when the assertion fails, so error() is not called on a
  // successful result.
  ASSERT_TRUE(read.ok()) << read.error().Message;
  const Puzzle& p = read.value().puzzle;
  EXPECT_EQ(p.RowCount, 2);
  EXPECT_EQ(p.ColCount, 2);
  EXPECT_EQ(p.ColumnClueDepth, 1);
  EXPECT_EQ(p.RowClueDepth, 1);
  EXPECT_EQ(p.ColorCount, 2);
  EXPECT_EQ(p.Palette[0], kWhite);
  EXPECT_EQ(p.Palette[1], kBlack);
  EXPECT_EQ(p.Picture, GridOf({"10", "01"}));
  EXPECT_EQ(Joined(read.value().Texts.Rows), (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(Joined(read.value().Texts.Cols), (std::vector<std::string>{"1|1"}));
  // Together with the checks above this fixes both directions: a mistake shared by reader and
  // writer would survive a mere round trip, but not a comparison with fixed bytes.
  EXPECT_EQ(WriteTsn(p), kWorkedExample);
}

TEST(TsnFormat, StartupPuzzleWrites217Bytes) {
  Puzzle p;
  InitStartupPuzzle(p, kDefaultRowCount, kDefaultColCount, kDefaultColumnClueDepth,
                    kDefaultRowClueDepth);
  const Bytes bytes = WriteTsn(p);
  // 5 header bytes, 2 palette entries of 4 bytes, numbers and colours for 8 x 4 row clues and 3 x
  // 10 column clues, and 8 x 10 picture cells: 5 + 8 + 64 + 60 + 80 = 217.
  EXPECT_EQ(bytes.size(), 217u);
  EXPECT_EQ(bytes.size(), TsnFileSize(8, 10, 3, 4, 2));
  // Palette little-endian, then the first row's numbers.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 13),
            (Bytes{8, 10, 3, 4, 2, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0}));
}

TEST(TsnFormat, RoundTripKeepsEveryField) {
  const Puzzle original = SamplePuzzle();
  auto read = ReadTsn(WriteTsn(original));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  const Puzzle& p = read.value().puzzle;
  EXPECT_EQ(p.RowCount, original.RowCount);
  EXPECT_EQ(p.ColCount, original.ColCount);
  EXPECT_EQ(p.ColumnClueDepth, original.ColumnClueDepth);
  EXPECT_EQ(p.RowClueDepth, original.RowClueDepth);
  EXPECT_EQ(p.ColorCount, 3);
  // Only the first ColorCount palette entries are stored in the file, so the comparison stops
  // there.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p.Palette[i], original.Palette[i]) << i;
  EXPECT_EQ(p.RowNumbers, original.RowNumbers);
  EXPECT_EQ(p.ColNumbers, original.ColNumbers);
  EXPECT_EQ(p.RowColors, original.RowColors);
  EXPECT_EQ(p.ColColors, original.ColColors);
  EXPECT_EQ(p.Picture, original.Picture);
  // Texts stand exactly where the numbers are; 0 gives an empty cell.
  EXPECT_EQ(Joined(read.value().Texts.Rows), (std::vector<std::string>{"200|1|2", "3||", "|4|5"}));
  EXPECT_EQ(Joined(read.value().Texts.Cols), (std::vector<std::string>{"|1||", "2||1|3"}));
}

TEST(TsnFormat, LowByteOfALargeNumberReadsBackAsItsText) {
  // The window stores the text 300 as its low 8 bits.
  Puzzle p = SamplePuzzle();
  // 300 % 256 is 44. The reader makes its texts from the stored bytes, so the original 300 cannot
  // come back.
  p.RowNumbers[1][0] = static_cast<std::uint8_t>(300 % 256);
  auto read = ReadTsn(WriteTsn(p));
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value().Texts.Rows[1][0], "44");
}

TEST(TsnFormat, ExtraBytesAreIgnored) {
  Bytes bytes = kWorkedExample;
  // The surplus follows a complete puzzle. Writing the result gives the 25 bytes again, so the
  // extra ones are dropped, not carried along.
  bytes.insert(bytes.end(), {0xAB, 0xCD, 0x00});
  auto read = ReadTsn(bytes);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(WriteTsn(read.value().puzzle), kWorkedExample);
}

TEST(TsnFormat, EveryTruncationIsUnreadable) {
  // Covers every proper prefix, from the empty file up to one byte short of complete.
  for (size_t size = 0; size < kWorkedExample.size(); ++size) {
    auto read = ReadTsn(Bytes(kWorkedExample.begin(), kWorkedExample.begin() + size));
    ASSERT_FALSE(read.ok()) << size;
    EXPECT_EQ(read.error().Kind, ReadFailure::Unreadable) << size;
    EXPECT_EQ(read.error().Message, "Ошибка чтения файла");
    // The palette entries before the break are what a failed read leaves.
    const size_t whole = size < 5 ? 0 : std::min<size_t>(2, (size - 5) / 4);
    // Entries of 4 bytes follow the 5-byte header: 12 bytes hold (12 - 5) / 4 = 1 whole entry, and
    // from 13 bytes on both are there. The cap of 2 keeps later bytes from counting as palette,
    // and the test for size < 5 keeps the unsigned subtraction from wrapping.
    EXPECT_EQ(read.error().PaletteRead.size(), whole) << size;
  }
}

TEST(TsnFormat, InvalidValuesAreRefusedWithTheirPlace) {
  struct Case {
    size_t offset;
    std::uint8_t value;
    const char* message;
  };
  const Case cases[] = {
      {0, 0, "Файл повреждён: число строк рисунка 0, а допустимо от 1 до 127 (байт 0)."},
      {1, 128, "Файл повреждён: число столбцов рисунка 128, а допустимо от 1 до 127 (байт 1)."},
      {2, 0, "Файл повреждён: число строк подсказок 0, а допустимо от 1 до 127 (байт 2)."},
      {3, 255, "Файл повреждён: число столбцов подсказок 255, а допустимо от 1 до 127 (байт 3)."},
      {4, 1, "Файл повреждён: число цветов 1, а допустимо от 2 до 127 (байт 4)."},
      {4, 128, "Файл повреждён: число цветов 128, а допустимо от 2 до 127 (байт 4)."},
  };
  for (const Case& c : cases) {
    Bytes bytes = kWorkedExample;
    // One byte differs from a valid file, so the message must name exactly this count and its
    // offset.
    bytes[c.offset] = c.value;
    auto read = ReadTsn(bytes);
    ASSERT_FALSE(read.ok()) << c.offset;
    EXPECT_EQ(read.error().Kind, ReadFailure::Refused);
    EXPECT_EQ(read.error().Message, c.message);
  }
  // A header-only file with a bad count is refused, not reported unreadable.
  auto read = ReadTsn(Bytes{0, 2, 1, 1, 2});
  // These five bytes are also too short for a palette, so the range check on the counts has to
  // come before the check for missing data.
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().Kind, ReadFailure::Refused);
}

TEST(TsnFormat, ColoursOutsideTheColourCountAreReadAsStoredAndWrittenBack) {
  // What the window leaves after the colour count is lowered: clue colours
  // (of numbered and empty cells) and picture values at or above the count,
  // and a clue colour 0.
  struct Case {
    size_t offset;
    std::uint8_t value;
  };
  // In a two-colour file 2 is the first value past the valid colours. Unlike the header counts,
  // these bytes are not range-checked, and each must survive the rewrite unchanged.
  const Case cases[] = {{17, 0}, {17, 2}, {20, 2}, {20, 126}, {23, 2}, {24, 254}};
  for (const Case& c : cases) {
    Bytes bytes = kWorkedExample;
    bytes[c.offset] = c.value;
    auto read = ReadTsn(bytes);
    ASSERT_TRUE(read.ok()) << c.offset << ": " << read.error().Message;
    EXPECT_EQ(WriteTsn(read.value().puzzle), bytes) << c.offset;
  }
}

TEST(TsnFormat, UndeterminedAndLargestCountsAreAccepted) {
  Puzzle p;
  // 127 is the upper limit for each count, so the last picture cell is [126][126].
  InitStartupPuzzle(p, 127, 127, 127, 127);
  p.ColorCount = 127;
  auto read = ReadTsn(WriteTsn(p));
  ASSERT_TRUE(read.ok()) << read.error().Message;
  EXPECT_EQ(read.value().puzzle.Picture[126][126], kUndetermined);
}

TEST(LoadedPuzzle, ApplyKeepsTheCallersUnusedPaletteEntries) {
  Puzzle target;
  InitStartupPuzzle(target, 8, 10, 3, 4);
  target.Palette[2] = MakeColor(1, 2, 3);
  target.Palette[5] = MakeColor(4, 5, 6);
  auto read = ReadTsn(WriteTsn(SamplePuzzle()));
  ASSERT_TRUE(read.ok());
  // The file has three colours: entries 0 to 2 are overwritten, while entry 5 lies past its count
  // and keeps the caller's value.
  ApplyLoadedPuzzle(target, read.value());
  EXPECT_EQ(target.RowCount, 3);
  EXPECT_EQ(target.Palette[0], kNoColor);
  EXPECT_EQ(target.Palette[2], MakeColor(0x12, 0x34, 0x56));
  EXPECT_EQ(target.Palette[5], MakeColor(4, 5, 6));
  EXPECT_EQ(target.Picture, SamplePuzzle().Picture);
}

TEST(LoadedPuzzle, ReadFailureLeavesATwoByTwoShapeAndThePaletteRead) {
  Puzzle target;
  InitStartupPuzzle(target, 8, 10, 3, 4);
  // Only one palette entry was read before the break, so only entry 0 is expected to change to it.
  ApplyTsnReadFailure(target, {MakeColor(9, 9, 9)});
  EXPECT_EQ(target.RowCount, 2);
  EXPECT_EQ(target.ColCount, 2);
  EXPECT_EQ(target.ColumnClueDepth, 1);
  EXPECT_EQ(target.RowClueDepth, 1);
  EXPECT_EQ(target.ColorCount, 2);
  EXPECT_EQ(target.Palette[0], MakeColor(9, 9, 9));
  EXPECT_EQ(MatrixRows(target.Picture), 2);
  // With two rows, two columns and clue depths of 1, the row grids are 2 x 1 and the column grids
  // 1 x 2.
  EXPECT_EQ(MatrixCols(target.RowNumbers), 1);
  EXPECT_EQ(MatrixRows(target.ColColors), 1);
}

}  // namespace
