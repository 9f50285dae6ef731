// Undo and redo of every edit of the puzzle, through the window's own keys
// and menu items, with the editing dialogs played by scripted users.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "DialogFixture.h"
#include "support/GridText.h"
#include "support/TsnExample.h"
#include "ui/EditHistory.h"
#include "ui/PuzzleSnapshot.h"
#include "ui/StringGrid.h"
#include "ui/dialogs/ClampingSpinBox.h"

namespace {

// Checks that edits of the puzzle become undo steps by driving a real, shown window with key
// events and menu actions. The fixture shows and activates the window, and its helpers type, undo
// and take a snapshot of the puzzle, clue texts, cell size and file path. A parameterized test
// runs a table of edits through the same cycle of edit, undo and redo, comparing snapshots;
// separate tests cover typing, building, opening and a running search. Where a test changes the
// grids or puzzle directly, it calls Resync or MarkUnmodified before the edit under test, so the
// history starts from that state. Dialog scripts and prompt answers must be queued before the
// action that shows them.
class UndoTest : public DialogsFixture {
 public:
  // The table of edits below reaches the window through these.
  using DialogsFixture::cellSize;
  using DialogsFixture::countDialog;
  using DialogsFixture::entryDialog;
  using DialogsFixture::gridSize;
  using DialogsFixture::paletteDialog;
  using MainWindowFixture::form;
  using MainWindowFixture::prompter;
  using MainWindowFixture::puzzle;
  using MainWindowFixture::settings;

  UndoTest() {
    // Must be cleared before show(), because a pending intro plays at the first show.
    settings.IntroPending = false;
    form.show();
    form.activateWindow();
    // Focus and window shortcuts depend on an active window; without one, Key would have no
    // focused grid to send to and Ctrl+Z might not reach its action.
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
  }

  // Gathers the state from its separate owners: the puzzle, the texts of both clue grids, the cell
  // size setting and the window's file path. A change to one of these shows up when two snapshots
  // are compared.
  PuzzleSnapshot Now() const {
    return {puzzle, form.rowClueGrid->AllTexts(), form.columnClueGrid->AllTexts(),
            settings.CellSize, form.FilePath()};
  }
  int Steps() { return form.history->Stack().count(); }

  // A key as the keyboard delivers it to the focused grid, window shortcuts first.
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    // With no focused widget the event goes to the window itself, so a shortcut can still be
    // tried.
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                            &press);
  }
  // Takes decimal digits only, since the key code is Qt::Key_0 plus the distance from '0': '3'
  // gives Qt::Key_3 with the text "3". Focus is set once, before the first digit, because Key
  // sends to whichever widget has it.
  void Type(StringGrid* grid, const QString& digits) {
    grid->setFocus();
    for (QChar ch : digits) Key(Qt::Key_0 + (ch.unicode() - '0'), Qt::NoModifier, QString(ch));
  }
  void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
  // Writes the 2 x 2 example and opens it with "Открыть".
  void OpenExample() {
    const QString path = dir.filePath(QStringLiteral("two.tsn"));
    QFile file(path);
    // A failed ASSERT here leaves only this helper; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kTsn2x2);
    // Closing flushes the buffered bytes, so the window reads the whole file.
    file.close();
    prompter.AnswerOpenFile(path);
    form.openFile();
    ASSERT_EQ(puzzle.RowCount, 2);
  }

  // Removed with its contents when the fixture is destroyed, so the example file lasts for one
  // test.
  QTemporaryDir dir;
};

struct EditCase {
  // Becomes the suffix of the generated test name, so it must be unique in the table and hold only
  // letters and digits.
  const char* name;
  // Brings the window to where the edit starts, outside the history.
  std::function<void(UndoTest&)> setup;
  // Must change the state and add exactly one step, however many dialogs it passes through.
  std::function<void(UndoTest&)> edit;
};

class UndoEachEdit : public UndoTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(UndoEachEdit, IsOneStepThatCtrlZTakesBackAndCtrlYOrCtrlShiftZBringsAgain) {
  const EditCase& c = GetParam();
  if (c.setup) c.setup(*this);
  // Comes after the setup, so that undoing the edit returns to the prepared state and not to the
  // one before it.
  form.history->MarkUnmodified();
  const PuzzleSnapshot before = Now();
  const int steps = Steps();

  c.edit(*this);
  const PuzzleSnapshot after = Now();
  // Without this check, an edit that did nothing would pass the comparisons below, as both
  // snapshots would be equal.
  ASSERT_FALSE(SameEditState(after, before)) << "the edit changed nothing";
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_TRUE(form.undoAction->isEnabled());

  Undo();
  EXPECT_TRUE(SameEditState(Now(), before));
  EXPECT_TRUE(form.redoAction->isEnabled());
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(SameEditState(Now(), after));
  // Undone a second time so that the other redo shortcut has a step to bring back.
  Undo();
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(SameEditState(Now(), after));
  // The grids show what the record holds.
  EXPECT_EQ(form.rowClueGrid->ColCount(), puzzle.RowClueDepth);
  EXPECT_EQ(form.pictureGrid->RowCount(), puzzle.RowCount);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UndoEachEdit,
    ::testing::Values(
        EditCase{"ClueText", {}, [](UndoTest& t) { t.Type(t.form.rowClueGrid, "12"); }},
        EditCase{"DeleteKey",
                 [](UndoTest& t) { t.form.columnClueGrid->SetCell(0, 0, QStringLiteral("4")); },
                 [](UndoTest& t) {
                   // The key acts on the grid's current cell, which is the one the setup filled.
                   t.form.columnClueGrid->setFocus();
                   t.Key(Qt::Key_Delete);
                 }},
        EditCase{"ClueColour",
                 [](UndoTest& t) {
                   t.puzzle.ColorCount = 3;
                   t.settings.ColorMode = true;
                   t.settings.CurrentColor = 2;
                 },
                 [](UndoTest& t) { t.form.columnClueGrid->SelectCell(4, 2); }},
        EditCase{"PaletteColour",
                 {},
                 [](UndoTest& t) {
                   // Accepts the colour count unchanged, so the palette entry is the only
                   // difference. The count dialog, the palette and the colour prompt together must
                   // still make one step.
                   t.countDialog.Then([](ColorCountDialog& dlg) { dlg.okButton->click(); });
                   t.paletteDialog.Then(
                       [](PaletteDialog& dlg) { dlg.paletteGrid->SelectCell(1, 0); });
                   t.prompter.AnswerColor(MakeColor(200, 10, 10));
                   t.form.editPalette();
                 }},
        EditCase{"ColourCount",
                 {},
                 [](UndoTest& t) {
                   t.countDialog.Then([](ColorCountDialog& dlg) {
                     dlg.colorCountSpin->setValue(6);
                     dlg.okButton->click();
                   });
                   // The palette follows the count dialog and needs a script of its own; this one
                   // changes nothing, leaving the new count as the whole edit.
                   t.paletteDialog.Then([](PaletteDialog&) {});
                   t.form.editPalette();
                 }},
        EditCase{"GridSize",
                 [](UndoTest& t) {
                   // Cells are addressed column first. Column 3, row 7 is the last cell of the 4
                   // by 8 row clue grid, and Picture[7][9] the last of the 8 by 10 picture.
                   // Shrinking to 3 rows and a depth of 2 cuts both off, so undo has to restore
                   // content as well as sizes.
                   t.form.rowClueGrid->SetCell(3, 7, QStringLiteral("5"));
                   t.puzzle.Picture[7][9] = 1;
                 },
                 [](UndoTest& t) {
                   t.gridSize.Then([](GridSizeDialog& dlg) {
                     dlg.rowCountSpin->setValue(3);
                     dlg.rowClueDepthSpin->setValue(2);
                     dlg.okButton->click();
                   });
                   t.form.editGridSize();
                 }},
        EditCase{"CellSize",
                 {},
                 [](UndoTest& t) {
                   t.cellSize.Then([](CellSizeDialog& dlg) {
                     dlg.cellSizeSpin->setValue(15);
                     dlg.okButton->click();
                   });
                   t.form.editCellSize();
                 }},
        EditCase{"New",
                 [](UndoTest& t) {
                   // Clue, colour count, palette and picture are all moved off their starting
                   // values, so undoing "New" has to bring back each kind of data.
                   t.form.rowClueGrid->SetCell(0, 0, QStringLiteral("3"));
                   t.puzzle.ColorCount = 4;
                   t.puzzle.Palette[3] = MakeColor(1, 2, 3);
                   t.puzzle.Picture[0][0] = 2;
                 },
                 [](UndoTest& t) { t.form.newAction->trigger(); }},
        EditCase{"Clear", [](UndoTest& t) { t.puzzle.Picture[1][1] = 0; },
                 [](UndoTest& t) { t.Key(Qt::Key_F8); }},
        EditCase{"Open", {}, [](UndoTest& t) { t.OpenExample(); }},
        EditCase{"NumberEntry",
                 {},
                 [](UndoTest& t) {
                   t.entryDialog.Then([](NumberEntryDialog& dlg) {
                     for (int key : {int(Qt::Key_7), int(Qt::Key_Return)}) {
                       QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                                       key == Qt::Key_7 ? QStringLiteral("7") : QString());
                       // Sent straight to the edit field, so the script does not depend on where
                       // the dialog puts the focus. Return carries no text.
                       QApplication::sendEvent(dlg.numberEdit, &press);
                     }
                   });
                   t.form.enterNumbersAction->trigger();
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoTest, TypingInOneCellIsOneStepUntilTheSelectionMoves) {
  // The cell goes "12", "1", "13": the Backspace in between does not split the step.
  Type(form.rowClueGrid, "12");
  Key(Qt::Key_Backspace);
  Type(form.rowClueGrid, "3");
  EXPECT_EQ(form.rowClueGrid->Cell(0, 0), QStringLiteral("13"));
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(form.undoAction->text(), QStringLiteral("Отм&енить: Ввод числа"));
  // Leaving the cell closes the step, so the "4" typed in column 1 starts a second one.
  Key(Qt::Key_Right);
  Type(form.rowClueGrid, "4");
  EXPECT_EQ(Steps(), 2);

  Undo();
  EXPECT_EQ(form.rowClueGrid->Cell(1, 0), QString());
  EXPECT_EQ(form.rowClueGrid->Cell(0, 0), QStringLiteral("13"));
  Undo();
  EXPECT_EQ(form.rowClueGrid->Cell(0, 0), QString());
  EXPECT_FALSE(form.undoAction->isEnabled());
  // With nothing left to undo, the item drops the name of the edit, and the redo item carries it
  // instead.
  EXPECT_EQ(form.undoAction->text(), QStringLiteral("Отм&енить"));
  EXPECT_EQ(form.redoAction->text(), QStringLiteral("Повто&рить: Ввод числа"));
}

TEST_F(UndoTest, CtrlZWhileACellIsBeingEditedUndoesAndEscThenKeepsTheUndo) {
  form.rowClueGrid->SetCell(0, 0, QStringLiteral("5"));
  // Takes the "5" as the starting point without recording a step; the undo below has to return to
  // it.
  form.history->Resync();
  Type(form.rowClueGrid, "9");
  ASSERT_TRUE(form.rowClueGrid->IsEditing());
  Undo();
  EXPECT_EQ(form.rowClueGrid->Cell(0, 0), QStringLiteral("5"));
  EXPECT_FALSE(form.rowClueGrid->IsEditing());
  // Undo has already ended the editing, so Esc has no edit to cancel and must leave the restored
  // text alone.
  Key(Qt::Key_Escape);
  EXPECT_EQ(form.rowClueGrid->Cell(0, 0), QStringLiteral("5"));
}

TEST_F(UndoTest, TypingUndoneByEscLeavesNoStep) {
  form.rowClueGrid->SetCell(0, 0, QStringLiteral("5"));
  form.history->Resync();
  form.rowClueGrid->setFocus();
  Key(Qt::Key_Return);  // edits keeping the text
  Type(form.rowClueGrid, "1");
  Key(Qt::Key_Escape);
  EXPECT_EQ(form.rowClueGrid->Cell(0, 0), QStringLiteral("5"));
  // Esc brings the text back to what Resync saw, so the step begun by typing has to disappear too.
  EXPECT_EQ(Steps(), 0);
}

TEST_F(UndoTest, UndoAfterABuildGivesBackThePictureBeforeIt) {
  // The opened 2 x 2 with the clues of an L (rows 2, 1; columns 2, 1),
  // cleared (a step), then built (a step).
  OpenExample();
  form.rowClueGrid->SetCell(0, 0, QStringLiteral("2"));
  form.columnClueGrid->SetCell(0, 0, QStringLiteral("2"));
  form.history->Resync();
  Key(Qt::Key_F8);
  // A copy, as the build overwrites the picture in place of which the undo must put this one.
  const ByteGrid cleared = puzzle.Picture;
  const int steps = Steps();
  prompter.AcceptMessage();  // "Конец"
  Key(Qt::Key_F9);
  ASSERT_EQ(puzzle.Picture, GridOf({"11", "10"}));
  // Counted from after the clear, so the steps of opening and clearing stay out of the comparison.
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(form.undoAction->text(), QStringLiteral("Отм&енить: Построить"));

  Undo();
  EXPECT_EQ(puzzle.Picture, cleared);
  // The clues were there before the build, so undoing it takes back the picture and leaves them.
  EXPECT_EQ(form.rowClueGrid->Cell(0, 1), QStringLiteral("1"));
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(puzzle.Picture, GridOf({"11", "10"}));
}

TEST_F(UndoTest, ABuildRefusedForItsCluesIsNoStep) {
  form.rowClueGrid->SetCell(0, 0, QStringLiteral("x"));
  // Keeps the "x" itself from counting as an edit, so a step found below could only come from the
  // refused build.
  form.history->Resync();
  prompter.AcceptMessage();
  Key(Qt::Key_F9);
  EXPECT_EQ(prompter.Texts().back(), QStringLiteral("Некорректные данные"));
  EXPECT_EQ(Steps(), 0);
}

TEST_F(UndoTest, UndoingAnOpenBringsBackThePuzzleAndTheCaptionBeforeIt) {
  form.rowClueGrid->SetCell(2, 2, QStringLiteral("6"));
  form.history->MarkUnmodified();
  OpenExample();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("two.tsn - Тесселлон"));
  Undo();
  // No file was open before, so the caption falls back to the program's name alone.
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Тесселлон"));
  EXPECT_EQ(form.rowClueGrid->Cell(2, 2), QStringLiteral("6"));
  EXPECT_EQ(puzzle.RowCount, 8);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("two.tsn - Тесселлон"));
  // Redoing returns to the state just as it was read from the file, which counts as unmodified.
  EXPECT_FALSE(form.history->IsModified());
}

TEST_F(UndoTest, RedoHasBothShortcutsAndNeitherItemActsWhileTheSearchRuns) {
  // The order matters to this comparison, and Qt treats the first entry as the action's primary
  // shortcut.
  EXPECT_EQ(form.redoAction->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
  // Leaves a step to undo, so the disabled item below is due to the search and not to an empty
  // history.
  Type(form.rowClueGrid, "1");
  form.SetSearchControls(true);
  EXPECT_FALSE(form.undoAction->isEnabled());
  Undo();
  EXPECT_EQ(form.rowClueGrid->Cell(0, 0), QStringLiteral("1"));
  form.SetSearchControls(false);
  EXPECT_TRUE(form.undoAction->isEnabled());
}

}  // namespace
