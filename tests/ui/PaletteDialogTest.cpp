// The palette: the number of colours (ColorCountDialog), the palette dialog (PaletteDialog)
// as editor and as picker, and the colour-assignment menu commands.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "DialogFixture.h"
#include "ui/ColorPaint.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"
#include "ui/dialogs/ClampingSpinBox.h"

namespace {
constexpr RgbColor kRed = MakeColor(255, 0, 0);
constexpr RgbColor kGreen = MakeColor(0, 160, 0);

// grab() renders the widget afresh, so this shows what it would paint now, not what was last
// painted on screen.
QRgb Pixel(QWidget* w, QPoint at) { return w->grab().toImage().pixel(at); }
QRgb Rgb(RgbColor c) { return ToQColor(c).rgb(); }
}  // namespace

class PaletteTest : public DialogsFixture {
 protected:
  // Stands for a click on palette entry row * 8 + col. In the editor the colour chooser opens
  // inside this call, so its answer must be queued first.
  void Pick(PaletteDialog& dlg, int col, int row) { dlg.paletteGrid->SelectCell(col, row); }
  // The last text shown, or an empty string when there was none, which lets a test compare both
  // outcomes in one line.
  QString Message() const {
    const auto texts = prompter.Texts();
    return texts.empty() ? QString() : texts.back();
  }
};

// The palette grid and its window for a number of colours.
struct ShapeCase {
  int count, cols, rows, gridWidth, gridHeight;
};

class PaletteShapeTest : public PaletteTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(PaletteShapeTest, GridAndWindowFollowTheCount) {
  const ShapeCase& c = GetParam();
  puzzle.ColorCount = static_cast<std::uint8_t>(c.count);
  paletteDialog.show();
  EXPECT_EQ(paletteDialog.paletteGrid->ColCount(), c.cols);
  EXPECT_EQ(paletteDialog.paletteGrid->RowCount(), c.rows);
  EXPECT_EQ(paletteDialog.paletteGrid->size(), QSize(c.gridWidth, c.gridHeight));
  // Outer 220 x (grid + button 25 + 55), on a frame of 8 x 34.
  EXPECT_EQ(paletteDialog.size(), QSize(212, c.gridHeight + 25 + 55 - 34));
  // QRect::bottom() is the last row of pixels inside the button, so height - 9 leaves 8 free
  // pixels below it.
  EXPECT_EQ(paletteDialog.okButton->geometry().bottom(),
            paletteDialog.height() - 9);  // kept at the bottom
}

// There are at most 8 cells in a row, and further rows follow as needed: 9 colours take 2 rows,
// 127 take 16. Each cell adds 21 pixels and one more closes the grid: 8 * 21 + 1 = 169 wide, 16 *
// 21 + 1 = 337 high.
INSTANTIATE_TEST_SUITE_P(Counts, PaletteShapeTest,
                         ::testing::Values(ShapeCase{2, 2, 1, 43, 22}, ShapeCase{8, 8, 1, 169, 22},
                                           ShapeCase{9, 8, 2, 169, 43},
                                           ShapeCase{127, 8, 16, 169, 337}));

TEST_F(PaletteTest, ButtonsOnlyWhenEditing) {
  paletteDialog.show();
  EXPECT_TRUE(paletteDialog.okButton->isVisible());
  EXPECT_TRUE(paletteDialog.cancelButton->isVisible());
  paletteDialog.hide();
  // With ColorMode on, the same dialog is a picker. The mode is switched while the dialog is
  // hidden, and the next show() has to adapt the buttons.
  settings.ColorMode = true;
  paletteDialog.show();
  EXPECT_FALSE(paletteDialog.okButton->isVisible());
  EXPECT_FALSE(paletteDialog.cancelButton->isVisible());
}

TEST_F(PaletteTest, CellsShowTheirColourInABlackOutline) {
  puzzle.ColorCount = 3;
  puzzle.Palette[2] = kRed;
  paletteDialog.show();
  // Entry 2 is the third cell of the first row. Its centre must have the entry's colour, two
  // opposite corners the outline's.
  const QRect cell = paletteDialog.paletteGrid->CellRect(2, 0);
  EXPECT_EQ(Pixel(paletteDialog.paletteGrid, cell.center()), Rgb(kRed));
  EXPECT_EQ(Pixel(paletteDialog.paletteGrid, cell.topLeft()), Rgb(kBlack));
  EXPECT_EQ(Pixel(paletteDialog.paletteGrid, cell.bottomRight()), Rgb(kBlack));
  EXPECT_EQ(Pixel(paletteDialog.paletteGrid, paletteDialog.paletteGrid->CellRect(0, 0).center()),
            Rgb(kWhite));
}

TEST_F(PaletteTest, EntryWithoutColourLooksAsInTheMainGrids) {
  puzzle.ColorCount = 3;
  puzzle.Palette[2] = kNoColor;
  paletteDialog.show();
  const QRect cell = paletteDialog.paletteGrid->CellRect(2, 0);
  // The expected cell is painted with the shared fill function at the same place in an image of
  // the same size, so a pattern that depends on the position matches too. The rest of the image
  // stays unset and is not compared.
  QImage expected(paletteDialog.paletteGrid->size(), QImage::Format_RGB32);
  {
    // The inner block ends the painter before the image is read.
    QPainter p(&expected);
    FillWithColorValue(p, cell, kNoColor);
  }
  const QImage shown =
      paletteDialog.paletteGrid->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // One pixel less on each side leaves out the black outline, which the fill function alone does
  // not draw.
  const QRect inside = cell.adjusted(1, 1, -1, -1);
  EXPECT_EQ(shown.copy(inside), expected.copy(inside));
}

// Editing a palette entry with a chosen colour.
struct EditCase {
  // Becomes the name of the test, so it may hold only letters, digits and underscores.
  const char* name;
  RgbColor background;  // palette entry 0
  RgbColor chosen;
  bool refused;
};

class PaletteEditTest : public PaletteTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(PaletteEditTest, ColourAlreadyInUseIsRefused) {
  const EditCase& c = GetParam();
  puzzle.ColorCount = 3;
  puzzle.Palette[0] = c.background;
  puzzle.Palette[2] = kGreen;
  paletteDialog.show();
  // The chooser's answer comes first, then the message box, which appears only for a refused
  // colour; the order of the queue has to match.
  prompter.AnswerColor(c.chosen);
  if (c.refused) prompter.AcceptMessage();
  Pick(paletteDialog, 1, 0);
  // Entry 1 is black at the start, so black here means that the refused colour was not stored.
  EXPECT_EQ(puzzle.Palette[1], c.refused ? kBlack : c.chosen);
  EXPECT_EQ(Message(),
            c.refused ? QStringLiteral("Данный цвет уже присутствует в палитре") : QString());
  EXPECT_TRUE(paletteDialog.isVisible());
}

// The chosen colour is compared with the entries in use, the edited one included: black for the
// black entry 1 is refused. White is refused only while entry 0 holds it; with a background
// without colour it is free.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteEditTest,
    ::testing::Values(EditCase{"WhileBackgroundIsWhite", kWhite, kWhite, true},
                      EditCase{"BackgroundWithoutColour", kNoColor, kWhite, false},
                      EditCase{"OwnColour", kWhite, kBlack, true},
                      EditCase{"OtherEntry", kWhite, kGreen, true},
                      EditCase{"NewColour", kWhite, kRed, false}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST_F(PaletteTest, EntriesBeyondTheCountAreEditableAndNotCompared) {
  // 9 colours need two rows, which makes 16 cells, so the entries 9 to 15 can be clicked although
  // they are beyond the count.
  puzzle.ColorCount = 9;
  puzzle.Palette[12] = kRed;
  paletteDialog.show();
  prompter.AnswerColor(kRed);  // only at 12, beyond the count
  // Column 3 of row 1 is entry 8 + 3 = 11. It takes red although entry 12 already has it, because
  // the comparison ends at the count.
  Pick(paletteDialog, 3, 1);
  EXPECT_EQ(puzzle.Palette[11], kRed);
}

TEST_F(PaletteTest, NewColourIsRepaintedInPaletteAndMainGrids) {
  settings.IntroPending = false;
  // Puts entry 1 into the first picture cell, so that all three main grids have a cell in the
  // colour that is about to change.
  puzzle.Picture[0][0] = 1;
  form.show();
  paletteDialog.show();
  // Lets the windows paint the old colour first. The second processEvents() below then has to
  // deliver the repaints the new colour asked for.
  QApplication::processEvents();
  prompter.AnswerColor(kRed);
  Pick(paletteDialog, 1, 0);
  QApplication::processEvents();
  // What the grids show now, without a fresh rendering from the record.
  const auto shown = [](const StringGrid* grid) {
    // Canvas() is read directly, since grab() would render again and so hide a missing repaint.
    return grid->Canvas().pixel(grid->CellRect(0, 0).bottomRight());
  };
  EXPECT_EQ(shown(form.rowClueGrid), Rgb(kRed));
  EXPECT_EQ(shown(form.columnClueGrid), Rgb(kRed));
  EXPECT_EQ(shown(form.pictureGrid), Rgb(kRed));
  EXPECT_EQ(
      paletteDialog.paletteGrid->Canvas().pixel(paletteDialog.paletteGrid->CellRect(1, 0).center()),
      Rgb(kRed));
}

TEST_F(PaletteTest, CancelledChooserChangesNothing) {
  paletteDialog.show();
  // No value stands for a chooser closed without a colour.
  prompter.AnswerColor(std::nullopt);
  Pick(paletteDialog, 1, 0);
  EXPECT_EQ(puzzle.Palette[1], kBlack);
}

TEST_F(PaletteTest, BackgroundCellIsIgnoredInBothModes) {
  paletteDialog.show();
  Pick(paletteDialog, 0, 0);  // no colour chooser: the prompter would fail the test
  EXPECT_TRUE(paletteDialog.isVisible());
  paletteDialog.hide();
  settings.ColorMode = true;
  settings.CurrentColor = 1;
  paletteDialog.show();
  Pick(paletteDialog, 0, 0);
  // In the picker a click on entry 0 neither sets the current colour nor closes the dialog, unlike
  // a click on another entry.
  EXPECT_EQ(settings.CurrentColor, 1);
  EXPECT_TRUE(paletteDialog.isVisible());
}

TEST_F(PaletteTest, NoCellEverShowsAsSelected) {
  settings.ColorMode = true;
  paletteDialog.show();
  Pick(paletteDialog, 3, 0);
  // The grid's current cell is back at (0, 0) after the pick, and without focus the keyboard
  // cannot move it either.
  EXPECT_EQ(paletteDialog.paletteGrid->Col(), 0);
  EXPECT_EQ(paletteDialog.paletteGrid->Row(), 0);
  EXPECT_EQ(paletteDialog.paletteGrid->focusPolicy(), Qt::NoFocus);
}

TEST_F(PaletteTest, PickerSetsTheCurrentColourAndClosesWithOk) {
  settings.ColorMode = true;
  puzzle.ColorCount = 9;
  // Then() queues what happens while the dialog is open, so it must come before the command that
  // shows it. Column 5 of row 1 is entry 8 + 5 = 13, which may be picked although the count is 9.
  paletteDialog.Then(
      [this](PaletteDialog& dlg) { Pick(dlg, 5, 1); });  // index 13, beyond the count
  form.changeCurrentColor();
  EXPECT_EQ(settings.CurrentColor, 13);
  EXPECT_EQ(paletteDialog.result(), QDialog::Accepted);
  EXPECT_FALSE(paletteDialog.isVisible());
}

TEST_F(PaletteTest, EscDoesNothingInThePickerButCancelsTheEditor) {
  const auto esc = [](QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  };
  settings.ColorMode = true;
  paletteDialog.show();
  // The key goes straight to the dialog, so the result does not depend on which widget has the
  // focus.
  esc(&paletteDialog);
  EXPECT_TRUE(paletteDialog.isVisible());
  paletteDialog.hide();
  settings.ColorMode = false;
  paletteDialog.show();
  esc(&paletteDialog);
  EXPECT_FALSE(paletteDialog.isVisible());
  EXPECT_EQ(paletteDialog.result(), QDialog::Rejected);
}

TEST_F(PaletteTest, FirstSwitchOnWithoutAPickIsUndone) {
  // Nothing is picked, so the command has to take back all it switched: the mode, the check mark
  // and the enabled state of the other command.
  paletteDialog.Then([](PaletteDialog&) {});  // closed by its close box
  form.colorAssignmentAction->trigger();
  EXPECT_FALSE(settings.ColorMode);
  EXPECT_FALSE(form.colorAssignmentAction->isChecked());
  EXPECT_FALSE(form.changeCurrentColorAction->isEnabled());
  EXPECT_EQ(settings.CurrentColor, 0);
}

TEST_F(PaletteTest, SwitchOnStaysWithAPickAndLaterCloseBoxUndoesIt) {
  // Shown, so that the status bar's repaint can be seen at once.
  settings.IntroPending = false;
  form.show();
  QApplication::processEvents();
  paletteDialog.Then([this](PaletteDialog& dlg) {
    EXPECT_FALSE(dlg.okButton->isVisible());
    Pick(dlg, 1, 0);
  });
  form.colorAssignmentAction->trigger();
  EXPECT_TRUE(settings.ColorMode);
  EXPECT_TRUE(form.colorAssignmentAction->isChecked());
  EXPECT_TRUE(form.changeCurrentColorAction->isEnabled());
  EXPECT_EQ(settings.CurrentColor, 1);
  // The panel has its text only while the mode is on; after switching off it must be empty again.
  EXPECT_EQ(form.statusPanels->PanelText(2), QStringLiteral("Текущий цвет:"));

  form.colorAssignmentAction->trigger();  // off: no picker, the colour is kept
  EXPECT_FALSE(settings.ColorMode);
  EXPECT_FALSE(form.colorAssignmentAction->isChecked());
  EXPECT_FALSE(form.changeCurrentColorAction->isEnabled());
  EXPECT_EQ(settings.CurrentColor, 1);
  EXPECT_EQ(form.statusPanels->PanelText(2), QString());

  paletteDialog.Then([](PaletteDialog&) {});  // on again, picker closed by its close box
  form.colorAssignmentAction->trigger();
  EXPECT_FALSE(settings.ColorMode);
  EXPECT_FALSE(form.colorAssignmentAction->isChecked());
  // Closing the picker undoes the mode only; the colour picked the first time stays.
  EXPECT_EQ(settings.CurrentColor, 1);
  // Three triggers but two showings: switching off opens no picker.
  EXPECT_EQ(paletteDialog.Showings(), 2);
}

TEST_F(PaletteTest, CountGoesOnToThePaletteAndChangesNothingElse) {
  puzzle.ColorCount = 5;
  puzzle.Palette[3] = kRed;
  puzzle.Palette[4] = kGreen;
  // A clue and a picture cell use entry 4, which falls outside the palette once the count drops to
  // 3. Both must keep their 4 and are not moved to a remaining colour.
  puzzle.RowColors[0][0] = 4;
  puzzle.Picture[0][0] = 4;
  // editPalette() shows the count dialog and, after OK, the palette, so both need a script before
  // the call. The 3 columns seen in the second dialog prove that the new count was stored before
  // it opened.
  countDialog.Then([](ColorCountDialog& dlg) {
    EXPECT_EQ(dlg.colorCountSpin->value(), 5);
    dlg.colorCountSpin->setValue(3);
    dlg.okButton->click();
  });
  paletteDialog.Then([](PaletteDialog& dlg) { EXPECT_EQ(dlg.paletteGrid->ColCount(), 3); });
  form.editPalette();
  EXPECT_EQ(puzzle.ColorCount, 3);
  EXPECT_FALSE(countDialog.isVisible());
  EXPECT_EQ(countDialog.result(), QDialog::Accepted);
  EXPECT_EQ(puzzle.RowColors[0][0], 4);
  EXPECT_EQ(puzzle.Picture[0][0], 4);

  // Raising the count brings the earlier colours back; never-set entries
  // have no colour.
  countDialog.Then([](ColorCountDialog& dlg) {
    // From 3 to 6: entries 3 and 4 return with red and green, since lowering the count did not
    // erase them.
    dlg.colorCountSpin->setValue(6);
    dlg.okButton->click();
  });
  paletteDialog.Then([](PaletteDialog&) {});
  form.editPalette();
  EXPECT_EQ(puzzle.ColorCount, 6);
  EXPECT_EQ(puzzle.Palette[3], kRed);
  EXPECT_EQ(puzzle.Palette[4], kGreen);
  EXPECT_EQ(puzzle.Palette[5], kNoColor);
}

TEST_F(PaletteTest, CountCancelChangesNothing) {
  countDialog.Then([](ColorCountDialog& dlg) {
    dlg.colorCountSpin->setValue(7);
    dlg.cancelButton->click();
  });
  form.editPalette();
  EXPECT_EQ(puzzle.ColorCount, 2);
  // Cancel ends the whole command, so the palette must not open after it.
  EXPECT_EQ(paletteDialog.Showings(), 0);
}

TEST_F(PaletteTest, TypedCountIsBroughtIntoRange) {
  struct Case {
    const char* typed;
    int count;
  };
  // Values outside 2 to 127 go to the nearer limit. "zz" comes right after the pass that left the
  // count at 127, so its 2 is the lower limit and not the earlier value kept. The order of the
  // cases matters for that.
  for (const Case c : {Case{"1", 2}, Case{"500", 127}, Case{"zz", 2}, Case{"40", 40}}) {
    countDialog.Then([&c](ColorCountDialog& dlg) {
      // Writes into the spin box's inner editor, because setValue() would not go through the
      // reading of typed text. OK is clicked straight afterwards, with the raw text still in the
      // field.
      dlg.colorCountSpin->findChild<QLineEdit*>()->setText(QString::fromUtf8(c.typed));
      dlg.okButton->click();
    });
    // OK leads on to the palette in each pass, so it needs an empty script, which closes it
    // without a pick.
    paletteDialog.Then([](PaletteDialog&) {});
    form.editPalette();
    EXPECT_EQ(puzzle.ColorCount, c.count) << c.typed;
  }
}
