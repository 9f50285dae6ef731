// A puzzle whose colour count was lowered under colours in use: what
// "Сохранить" writes, "Открыть" reads back, and the build names the clue.
#include <QPushButton>
#include <QTemporaryDir>

#include "DialogFixture.h"
#include "ui/StringGrid.h"
#include "ui/dialogs/ClampingSpinBox.h"

using LoweredColourCountTest = DialogsFixture;

TEST_F(LoweredColourCountTest, SavedFileOpensAsTheSamePuzzleAndTheBuildRefusesTheClue) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("lowered.tsn"));
  puzzle.ColorCount = 4;
  puzzle.Palette[2] = MakeColor(200, 0, 0);
  puzzle.Palette[3] = MakeColor(0, 200, 0);
  form.rowClueGrid->SetCell(3, 1, QStringLiteral("2"));
  puzzle.RowColors[1][3] = 3;  // a numbered clue in a colour about to go
  puzzle.RowColors[0][0] = 2;  // an empty clue cell likewise
  puzzle.ColColors[2][9] = 3;
  puzzle.Picture[4][5] = 3;
  puzzle.Picture[4][6] = 1;
  countDialog.Then([](ColorCountDialog& dlg) {
    dlg.colorCountSpin->setValue(2);
    dlg.okButton->click();
  });
  paletteDialog.Then([](PaletteDialog&) {});
  form.editPalette();
  ASSERT_EQ(puzzle.ColorCount, 2);
  const Puzzle saved = puzzle;
  prompter.AnswerSaveFile(path);
  form.saveFile();

  form.newPuzzle();
  prompter.AnswerOpenFile(path);
  form.openFile();
  ASSERT_TRUE(prompter.Texts().empty()) << prompter.Texts().front().toStdString();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("lowered.tsn - Тесселлон"));
  EXPECT_EQ(puzzle.ColorCount, 2);
  EXPECT_EQ(puzzle.RowColors, saved.RowColors);
  EXPECT_EQ(puzzle.ColColors, saved.ColColors);
  EXPECT_EQ(puzzle.Picture, saved.Picture);
  EXPECT_EQ(form.rowClueGrid->Cell(3, 1), QStringLiteral("2"));

  prompter.AcceptMessage();
  form.build();
  EXPECT_EQ(prompter.Texts().back(), QStringLiteral("Недопустимый цвет: строка 1, отрезок 0"));
}
