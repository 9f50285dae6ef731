// The palette: the number of colours (TForm4), the palette dialog (TForm5)
// as editor and as picker, and the colour-assignment menu commands.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "dialogs_fixture.h"
#include "ui/ColorPaint.h"
#include "ui/TStatusBar.h"
#include "ui/TStringGrid.h"
#include "ui/dialogs/ClampingSpinBox.h"

namespace {
// Neither colour is in the starting palette, whose entry 0 is white and entry 1 black.
constexpr TColor kRed = MakeColor(255, 0, 0);
constexpr TColor kGreen = MakeColor(0, 160, 0);

// grab() paints the widget anew, so this shows how it would look now, not whether a repaint has
// already taken place.
QRgb Pixel(QWidget* w, QPoint at) { return w->grab().toImage().pixel(at); }
QRgb Rgb(TColor c) { return ToQColor(c).rgb(); }
}  // namespace

class PaletteTest : public DialogsFixture {
 protected:
  // Selecting a cell acts as the user's click on it. The grid is 8 columns wide, so a cell stands
  // for palette entry row * 8 + col: (5, 1) is entry 13.
  void Pick(TForm5& dlg, int col, int row) { dlg.StringGrid1->SelectCell(col, row); }
  // The last message shown to the user, or an empty string if there was none.
  QString Message() const {
    const auto texts = prompter.Texts();
    return texts.empty() ? QString() : texts.back();
  }
};

// The palette grid and its window for a number of colours.
struct ShapeCase {
  // The grid has up to 8 columns and as many rows as the count needs: 9 colours take 2 rows and
  // 127 take 16. Cells are 21 pixels apart with one closing line, so 8 columns are 8 * 21 + 1 =
  // 169 wide and 16 rows 337 high.
  int count, cols, rows, gridWidth, gridHeight;
};

class PaletteShapeTest : public PaletteTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(PaletteShapeTest, GridAndWindowFollowTheCount) {
  const ShapeCase& c = GetParam();
  // Set before the showing, which is when the grid and the window take their shape from the count.
  jp.ColorCount = static_cast<std::uint8_t>(c.count);
  form5.show();
  EXPECT_EQ(form5.StringGrid1->ColCount(), c.cols);
  EXPECT_EQ(form5.StringGrid1->RowCount(), c.rows);
  EXPECT_EQ(form5.StringGrid1->size(), QSize(c.gridWidth, c.gridHeight));
  // Outer 220 x (grid + button 25 + 55), on a frame of 8 x 34.
  EXPECT_EQ(form5.size(), QSize(212, c.gridHeight + 25 + 55 - 34));
  // bottom() is the button's last pixel row, so height - 9 leaves 8 free pixels below it.
  EXPECT_EQ(form5.OKButton->geometry().bottom(), form5.height() - 9);  // kept at the bottom
}

INSTANTIATE_TEST_SUITE_P(Counts, PaletteShapeTest,
                         ::testing::Values(ShapeCase{2, 2, 1, 43, 22}, ShapeCase{8, 8, 1, 169, 22},
                                           ShapeCase{9, 8, 2, 169, 43},
                                           ShapeCase{127, 8, 16, 169, 337}));

TEST_F(PaletteTest, ButtonsOnlyWhenEditing) {
  form5.show();
  EXPECT_TRUE(form5.OKButton->isVisible());
  EXPECT_TRUE(form5.CancelButton->isVisible());
  // Needed because show() does nothing on a visible window; only a new showing looks at ColorMode
  // again.
  form5.hide();
  settings.ColorMode = true;
  form5.show();
  EXPECT_FALSE(form5.OKButton->isVisible());
  EXPECT_FALSE(form5.CancelButton->isVisible());
}

TEST_F(PaletteTest, CellsShowTheirColourInABlackOutline) {
  jp.ColorCount = 3;
  jp.Palette[2] = kRed;
  form5.show();
  // CellRect() includes the outline: its corner pixels are black, and the colour begins one pixel
  // further in.
  const QRect cell = form5.StringGrid1->CellRect(2, 0);
  EXPECT_EQ(Pixel(form5.StringGrid1, cell.center()), Rgb(kRed));
  EXPECT_EQ(Pixel(form5.StringGrid1, cell.topLeft()), Rgb(kBlack));
  EXPECT_EQ(Pixel(form5.StringGrid1, cell.bottomRight()), Rgb(kBlack));
  EXPECT_EQ(Pixel(form5.StringGrid1, form5.StringGrid1->CellRect(0, 0).center()), Rgb(kWhite));
}

TEST_F(PaletteTest, EntryWithoutColourLooksAsInTheMainGrids) {
  jp.ColorCount = 3;
  jp.Palette[2] = kNoColor;
  form5.show();
  const QRect cell = form5.StringGrid1->CellRect(2, 0);
  // Has the grid's size, and the cell is painted at the same place, so that the two images can be
  // compared pixel by pixel. The rest stays unfilled and is never compared.
  QImage expected(form5.StringGrid1->size(), QImage::Format_RGB32);
  {
    // The inner block ends the painter before the image is read.
    QPainter p(&expected);
    FillWithColorValue(p, cell, kNoColor);
  }
  const QImage shown = form5.StringGrid1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Leaves out the one-pixel outline, which FillWithColorValue() is not asked to draw here.
  const QRect inside = cell.adjusted(1, 1, -1, -1);
  EXPECT_EQ(shown.copy(inside), expected.copy(inside));
}

// Editing a palette entry with a chosen colour.
struct EditCase {
  const char* name;
  TColor background;  // palette entry 0
  TColor chosen;
  // True if the chosen colour must be turned down with a message and the entry left as it was.
  bool refused;
};

class PaletteEditTest : public PaletteTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(PaletteEditTest, ColourAlreadyInUseIsRefused) {
  const EditCase& c = GetParam();
  jp.ColorCount = 3;
  jp.Palette[0] = c.background;
  jp.Palette[2] = kGreen;
  form5.show();
  // The answers are queued before the click, because the colour chooser, and the message after a
  // refusal, come up while Pick() is still running.
  prompter.AnswerColor(c.chosen);
  if (c.refused) prompter.AcceptMessage();
  Pick(form5, 1, 0);
  // Entry 1 starts black. In the OwnColour case both outcomes leave it black, so there only the
  // message tells that the choice was refused.
  EXPECT_EQ(jp.Palette[1], c.refused ? kBlack : c.chosen);
  EXPECT_EQ(Message(), c.refused ? QStringLiteral("Данный цвет уже присутствует в палитре")
                                 : QString());
  EXPECT_TRUE(form5.isVisible());
}

// White is refused only while entry 0 really is white; with kNoColor there it is free to use. The
// names become part of the test names, so they must be unique and contain only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteEditTest,
    ::testing::Values(EditCase{"WhileBackgroundIsWhite", kWhite, kWhite, true},
                      EditCase{"BackgroundWithoutColour", kNoColor, kWhite, false},
                      EditCase{"OwnColour", kWhite, kBlack, true},
                      EditCase{"OtherEntry", kWhite, kGreen, true},
                      EditCase{"NewColour", kWhite, kRed, false}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST_F(PaletteTest, EntriesBeyondTheCountAreEditableAndNotCompared) {
  jp.ColorCount = 9;
  jp.Palette[12] = kRed;
  form5.show();
  prompter.AnswerColor(kRed);  // only at 12, beyond the count
  // Entry 1 * 8 + 3 = 11. With 9 colours the grid still has 2 full rows, so entries 9 to 15 can be
  // clicked although only 0 to 8 are in use.
  Pick(form5, 3, 1);
  EXPECT_EQ(jp.Palette[11], kRed);
}

TEST_F(PaletteTest, NewColourIsRepaintedInPaletteAndMainGrids) {
  settings.IntroPending = false;
  // Gives the picture's first cell colour 1, the entry edited below, so that StringGrid3 has
  // something to repaint.
  jp.Picture[0][0] = 1;
  form.show();
  form5.show();
  // Lets the first painting finish with the old colour; the second call, after the pick, delivers
  // the repaints under test.
  QApplication::processEvents();
  prompter.AnswerColor(kRed);
  Pick(form5, 1, 0);
  QApplication::processEvents();
  // What the grids show now, without a fresh rendering from the record.
  const auto shown = [](const TStringGrid* grid) {
    return grid->Canvas().pixel(grid->CellRect(0, 0).bottomRight());
  };
  EXPECT_EQ(shown(form.StringGrid1), Rgb(kRed));
  EXPECT_EQ(shown(form.StringGrid2), Rgb(kRed));
  EXPECT_EQ(shown(form.StringGrid3), Rgb(kRed));
  EXPECT_EQ(form5.StringGrid1->Canvas().pixel(form5.StringGrid1->CellRect(1, 0).center()),
            Rgb(kRed));
}

TEST_F(PaletteTest, CancelledChooserChangesNothing) {
  form5.show();
  // An empty answer stands for a chooser that the user cancelled.
  prompter.AnswerColor(std::nullopt);
  Pick(form5, 1, 0);
  EXPECT_EQ(jp.Palette[1], kBlack);
}

TEST_F(PaletteTest, BackgroundCellIsIgnoredInBothModes) {
  form5.show();
  Pick(form5, 0, 0);  // no colour chooser: the prompter would fail the test
  EXPECT_TRUE(form5.isVisible());
  form5.hide();
  settings.ColorMode = true;
  // Differs from the background's index 0, so a pick that was taken by mistake would show. The
  // window staying open is the second sign, since a valid pick closes the picker.
  settings.CurrentColor = 1;
  form5.show();
  Pick(form5, 0, 0);
  EXPECT_EQ(settings.CurrentColor, 1);
  EXPECT_TRUE(form5.isVisible());
}

TEST_F(PaletteTest, NoCellEverShowsAsSelected) {
  settings.ColorMode = true;
  form5.show();
  Pick(form5, 3, 0);
  // After the pick of entry 3 the selection is back on the background cell, whose choice is
  // ignored in both modes.
  EXPECT_EQ(form5.StringGrid1->Col(), 0);
  EXPECT_EQ(form5.StringGrid1->Row(), 0);
  EXPECT_EQ(form5.StringGrid1->focusPolicy(), Qt::NoFocus);
}

TEST_F(PaletteTest, PickerSetsTheCurrentColourAndClosesWithOk) {
  settings.ColorMode = true;
  jp.ColorCount = 9;
  form5.Then([this](TForm5& dlg) { Pick(dlg, 5, 1); });  // index 13, beyond the count
  form.N24Click();
  EXPECT_EQ(settings.CurrentColor, 13);
  // ShowModal() starts with Rejected, so this result can only come from the pick itself.
  EXPECT_EQ(form5.result(), QDialog::Accepted);
  EXPECT_FALSE(form5.isVisible());
}

TEST_F(PaletteTest, EscDoesNothingInThePickerButCancelsTheEditor) {
  const auto esc = [](QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  };
  settings.ColorMode = true;
  form5.show();
  // QDialog rejects itself on Esc by default, so the picker has to hold the key back, while the
  // editor lets it through.
  esc(&form5);
  EXPECT_TRUE(form5.isVisible());
  form5.hide();
  settings.ColorMode = false;
  form5.show();
  esc(&form5);
  EXPECT_FALSE(form5.isVisible());
  EXPECT_EQ(form5.result(), QDialog::Rejected);
}

TEST_F(PaletteTest, FirstSwitchOnWithoutAPickIsUndone) {
  form5.Then([](TForm5&) {});  // closed by its close box
  // trigger() flips the tick and runs the command, which opens the picker. As no colour is picked,
  // the mode, the tick and N24 all have to go back.
  form.N16->trigger();
  EXPECT_FALSE(settings.ColorMode);
  EXPECT_FALSE(form.N16->isChecked());
  EXPECT_FALSE(form.N24->isEnabled());
  EXPECT_EQ(settings.CurrentColor, 0);
}

TEST_F(PaletteTest, SwitchOnStaysWithAPickAndLaterCloseBoxUndoesIt) {
  // Shown, so that the status bar's repaint can be seen at once.
  settings.IntroPending = false;
  form.show();
  QApplication::processEvents();
  form5.Then([this](TForm5& dlg) {
    // The buttons are hidden only in picker mode, so ColorMode must already be on when the command
    // shows the palette.
    EXPECT_FALSE(dlg.OKButton->isVisible());
    Pick(dlg, 1, 0);
  });
  form.N16->trigger();
  EXPECT_TRUE(settings.ColorMode);
  EXPECT_TRUE(form.N16->isChecked());
  EXPECT_TRUE(form.N24->isEnabled());
  EXPECT_EQ(settings.CurrentColor, 1);
  EXPECT_EQ(form.StatusBar1->PanelText(2), QStringLiteral("Текущий цвет:"));

  form.N16->trigger();  // off: no picker, the colour is kept
  EXPECT_FALSE(settings.ColorMode);
  EXPECT_FALSE(form.N16->isChecked());
  EXPECT_FALSE(form.N24->isEnabled());
  EXPECT_EQ(settings.CurrentColor, 1);
  EXPECT_EQ(form.StatusBar1->PanelText(2), QString());

  form5.Then([](TForm5&) {});  // on again, picker closed by its close box
  form.N16->trigger();
  EXPECT_FALSE(settings.ColorMode);
  EXPECT_FALSE(form.N16->isChecked());
  EXPECT_EQ(settings.CurrentColor, 1);
  // Three triggers but two showings: switching the mode off opens no picker.
  EXPECT_EQ(form5.Showings(), 2);
}

TEST_F(PaletteTest, CountGoesOnToThePaletteAndChangesNothingElse) {
  jp.ColorCount = 5;
  jp.Palette[3] = kRed;
  jp.Palette[4] = kGreen;
  // Colour 4 falls outside the new count of 3, yet the clue and the picture cell must keep it.
  jp.RowColors[0][0] = 4;
  jp.Picture[0][0] = 4;
  form4.Then([](TForm4& dlg) {
    EXPECT_EQ(dlg.SpinEdit1->value(), 5);
    dlg.SpinEdit1->setValue(3);
    dlg.OKButton->click();
  });
  // The palette opens after the count is stored, so it already has 3 columns.
  form5.Then([](TForm5& dlg) { EXPECT_EQ(dlg.StringGrid1->ColCount(), 3); });
  form.N14Click();
  EXPECT_EQ(jp.ColorCount, 3);
  EXPECT_FALSE(form4.isVisible());
  EXPECT_EQ(form4.result(), QDialog::Accepted);
  EXPECT_EQ(jp.RowColors[0][0], 4);
  EXPECT_EQ(jp.Picture[0][0], 4);

  // Raising the count brings the earlier colours back; never-set entries
  // have no colour.
  form4.Then([](TForm4& dlg) {
    dlg.SpinEdit1->setValue(6);
    dlg.OKButton->click();
  });
  form5.Then([](TForm5&) {});
  form.N14Click();
  EXPECT_EQ(jp.ColorCount, 6);
  EXPECT_EQ(jp.Palette[3], kRed);
  EXPECT_EQ(jp.Palette[4], kGreen);
  EXPECT_EQ(jp.Palette[5], kNoColor);
}

TEST_F(PaletteTest, CountCancelChangesNothing) {
  form4.Then([](TForm4& dlg) {
    dlg.SpinEdit1->setValue(7);
    dlg.CancelButton->click();
  });
  form.N14Click();
  EXPECT_EQ(jp.ColorCount, 2);
  // form5 has no script here, so the palette following a cancelled count would also fail as an
  // unscripted showing.
  EXPECT_EQ(form5.Showings(), 0);
}

TEST_F(PaletteTest, TypedCountIsBroughtIntoRange) {
  struct Case {
    const char* typed;
    int count;
  };
  // The count runs from 2 to 127, and text that is no number gives 2.
  for (const Case c : {Case{"1", 2}, Case{"500", 127}, Case{"zz", 2}, Case{"40", 40}}) {
    // Holding c by reference is fine, because the script runs within N14Click() of the same pass.
    form4.Then([&c](TForm4& dlg) {
      dlg.SpinEdit1->findChild<QLineEdit*>()->setText(QString::fromUtf8(c.typed));
      dlg.OKButton->click();
    });
    // An accepted count leads on to the palette, so every pass needs a script for it as well.
    form5.Then([](TForm5&) {});
    form.N14Click();
    EXPECT_EQ(jp.ColorCount, c.count) << c.typed;
  }
}
