// Keys in the main window's clue grids: Tab keeps to the grid that has the
// focus, Delete empties the selected clue cell.
#include <QApplication>
#include <QKeyEvent>

#include "support/MainWindowFixture.h"
#include "ui/StringGrid.h"

namespace {

class ClueGridKeysTest : public MainWindowFixture {
 protected:
  ClueGridKeysTest() {
    settings.IntroPending = false;
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
  }
  // A key as the keyboard delivers it: to the focused widget, through the
  // window's focus chain and shortcuts.
  static void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  }
};

TEST_F(ClueGridKeysTest, TabAndShiftTabStayInsideTheFocusedGrid) {
  for (StringGrid* grid : {form.columnClueGrid, form.rowClueGrid}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    grid->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), grid);
    const int last = grid->ColCount() - 1, bottom = grid->RowCount() - 1;
    grid->SelectCell(last, bottom);
    Key(Qt::Key_Tab);  // past the last cell: round to the first
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(std::make_pair(grid->Col(), grid->Row()), std::make_pair(0, 0));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(std::make_pair(grid->Col(), grid->Row()), std::make_pair(last, bottom));
    Key(Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
    EXPECT_EQ(grid->Cell(last, bottom), QStringLiteral("9"));
  }
}

TEST_F(ClueGridKeysTest, DeleteEmptiesTheSelectedClueCell) {
  form.columnClueGrid->SetCell(3, 1, QStringLiteral("12"));
  form.columnClueGrid->SetCell(4, 1, QStringLiteral("2"));
  form.columnClueGrid->setFocus();
  form.columnClueGrid->SelectCell(3, 1);
  Key(Qt::Key_Delete);
  EXPECT_EQ(form.columnClueGrid->Cell(3, 1), QString());
  EXPECT_EQ(form.columnClueGrid->Cell(4, 1), QStringLiteral("2"));
}

}  // namespace
