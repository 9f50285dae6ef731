/*
 * Checks what two menu handlers reset and what they leave alone. N3Click makes the picture
 * undetermined and keeps the clue text, while N5Click also resets the palette, the clue colours
 * and numbers, and the clue text inside the puzzle's shape. The last test moves the selection
 * through a clue grid and watches the current colour reach the cells. Matrices are indexed
 * [row][column], grid cells as (column, row).
 */
#include <QApplication>
#include <QKeyEvent>

#include "support/Form1Fixture.h"
#include "ui/TStringGrid.h"

namespace {
// True for an empty matrix as well, so it says nothing about the shape.
bool AllEqual(const parr2& m, std::uint8_t v) {
  for (const parr1& row : m)
    for (std::uint8_t x : row)
      if (x != v) return false;
  return true;
}
}  // namespace

using Form1NewClearTest = Form1Fixture;

TEST_F(Form1NewClearTest, ClearForgetsThePictureAndKeepsTheClues) {
  for (parr1& row : jp.Picture) std::fill(row.begin(), row.end(), std::uint8_t{0});
  jp.Picture[2][3] = 1;
  form.StringGrid1->SetCell(0, 0, QStringLiteral("4"));
  jp.RowColors[0][0] = 1;
  form.N3Click();
  EXPECT_TRUE(AllEqual(jp.Picture, kUndetermined));
  EXPECT_EQ(form.StringGrid1->Cell(0, 0), QStringLiteral("4"));
}

TEST_F(Form1NewClearTest, NewResetsPaletteCluesAndPicture) {
  // Puts entries 0 to 4 in use. The reset covers those, so entry 6 must keep its value.
  jp.ColorCount = 5;
  jp.Palette[1] = 0x000000FF;
  for (int i = 2; i <= 4; ++i) jp.Palette[i] = MakeColor(10, 20, static_cast<std::uint8_t>(i));
  jp.Palette[6] = MakeColor(1, 2, 3);  // set by an earlier, larger palette
  jp.RowColors[1][2] = 4;
  jp.ColColors[2][9] = 3;
  jp.RowNumbers[0][0] = 5;
  jp.ColNumbers[1][1] = 6;
  jp.Picture[0][0] = 2;
  settings.ColorMode = true;
  settings.CurrentColor = 3;
  form.StringGrid1->SetCell(0, 0, QStringLiteral("5"));
  form.StringGrid2->SetCell(9, 2, QStringLiteral("1"));
  // Column 6 lies beyond the 4 clue columns, so its text survives.
  form.StringGrid1->SetCell(6, 0, QStringLiteral("9"));  // outside the shape

  form.N5Click();

  EXPECT_EQ(jp.ColorCount, 2);
  EXPECT_EQ(jp.Palette[0], kWhite);
  EXPECT_EQ(jp.Palette[1], kBlack);
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(jp.Palette[i], kNoColor) << i;
  EXPECT_EQ(jp.Palette[6], MakeColor(1, 2, 3));
  EXPECT_EQ(jp.Palette[255], kWhite);
  EXPECT_TRUE(AllEqual(jp.RowColors, 1));
  EXPECT_TRUE(AllEqual(jp.ColColors, 1));
  EXPECT_TRUE(AllEqual(jp.RowNumbers, 0));
  EXPECT_TRUE(AllEqual(jp.ColNumbers, 0));
  EXPECT_TRUE(AllEqual(jp.Picture, kUndetermined));
  EXPECT_EQ(form.StringGrid1->Cell(0, 0), QString());
  EXPECT_EQ(form.StringGrid2->Cell(9, 2), QString());
  EXPECT_EQ(form.StringGrid1->Cell(6, 0), QStringLiteral("9"));
  EXPECT_TRUE(settings.ColorMode);
  EXPECT_EQ(settings.CurrentColor, 3);
  EXPECT_EQ(jp.RowCount, 8);
}

TEST_F(Form1NewClearTest, ColourModeColoursEveryClueCellTheSelectionPasses) {
  settings.ColorMode = true;
  settings.CurrentColor = 2;
  form.StringGrid1->SelectCell(0, 1);
  // Two steps right from column 0 end at column 2; column 3 is not reached and keeps colour 1.
  for (int i = 0; i < 2; ++i) {
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(form.StringGrid1, &right);
  }
  EXPECT_EQ(jp.RowColors[1][0], 2);
  EXPECT_EQ(jp.RowColors[1][1], 2);
  EXPECT_EQ(jp.RowColors[1][2], 2);
  EXPECT_EQ(jp.RowColors[1][3], 1);
  settings.ColorMode = false;
  form.StringGrid2->SelectCell(4, 0);
  EXPECT_EQ(jp.ColColors[0][4], 1);
}
