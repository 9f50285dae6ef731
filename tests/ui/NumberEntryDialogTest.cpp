// The numbers entry window: Enter places a number, '+' goes to the next line.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "DialogFixture.h"
#include "ui/StringGrid.h"

namespace {

// Types into the field as a user would: digits, ' ' (moves over a place),
// '\r' (Enter) and '+'.
void Keys(NumberEntryDialog& dlg, const QString& keys) {
  for (const QChar ch : keys) {
    int code = ch.unicode();
    QString text(ch);
    if (ch == QLatin1Char('\r')) code = Qt::Key_Return;
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(dlg.numberEdit, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(dlg.numberEdit, &release);
  }
}

// A grid's cells as text, one line per grid row, cells separated by '|'.
QString Cells(const StringGrid& grid) {
  QStringList lines;
  for (int r = 0; r < grid.RowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < grid.ColCount(); ++c) cells << grid.Cell(c, r);
    lines << cells.join(QLatin1Char('|'));
  }
  return lines.join(QLatin1Char('/'));
}

}  // namespace

class NumberEntryDialogTest : public DialogsFixture {
 protected:
  QString Field() const { return entryDialog.NumberEditText(); }
};

TEST_F(NumberEntryDialogTest, OpensAtItsDesignedSizeWithCaptionPromptAndBlankField) {
  entryDialog.show();
  EXPECT_EQ(entryDialog.windowTitle(), QStringLiteral("Ввод данных"));
  EXPECT_EQ(entryDialog.size(), QSize(185, 53));  // outer 193 x 87
  EXPECT_EQ(entryDialog.promptLabel->text(), QStringLiteral("Введите вертикаль"));
  EXPECT_EQ(entryDialog.numberEdit->toolTip(),
            QStringLiteral("Жми '+' для перехода на другую строку"));
  EXPECT_EQ(Field(), QStringLiteral("   "));
  EXPECT_EQ(entryDialog.EntryRow, 0);
  EXPECT_EQ(entryDialog.EntryCol, 3);  // rightmost of the 4 row clue cells
  EXPECT_TRUE(entryDialog.EnteringRows);
}

TEST_F(NumberEntryDialogTest, FieldTakesThreeDigitsOnlyAndOverwrites) {
  entryDialog.show();
  Keys(entryDialog, QStringLiteral("1a+-2"));
  EXPECT_EQ(Field(), QStringLiteral("12 "));
  Keys(entryDialog, QStringLiteral("345"));
  EXPECT_EQ(Field(), QStringLiteral("123"));
}

// One Enter on the first row's rightmost cell, which held "x" before.
struct EnterCase {
  const char* keys;
  const char* cell;  // text of cell (3, 0) afterwards
  int entryCol;      // where the next number goes
};

class EntryEnterTest : public NumberEntryDialogTest,
                       public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EntryEnterTest, NumberRunsToTheFirstBlank) {
  const EnterCase& c = GetParam();
  form.rowClueGrid->SetCell(3, 0, QStringLiteral("x"));
  entryDialog.show();
  Keys(entryDialog, QString::fromUtf8(c.keys) + QLatin1Char('\r'));
  EXPECT_EQ(form.rowClueGrid->Cell(3, 0), QString::fromUtf8(c.cell));
  EXPECT_EQ(entryDialog.EntryCol, c.entryCol);
  EXPECT_EQ(entryDialog.EntryRow, 0);
  EXPECT_EQ(Field(), QStringLiteral("   "));
  EXPECT_EQ(entryDialog.numberEdit->cursorPosition(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryEnterTest,
                         ::testing::Values(EnterCase{"", "x", 3},       // three blanks: nothing
                                           EnterCase{"12", "12", 2},    // "12 "
                                           EnterCase{"127", "127", 2},  // all three places
                                           EnterCase{" 5", "", 2},      // " 5 ": empty text
                                           EnterCase{"1 3", "1", 2}));  // stops at the blank

TEST_F(NumberEntryDialogTest, RowIsTypedFromThePictureOutwards) {
  form.rowClueGrid->SetCell(0, 0, QStringLiteral("9"));
  entryDialog.show();
  Keys(entryDialog, QStringLiteral("2\r1\r3\r"));
  EXPECT_EQ(Cells(*form.rowClueGrid).section(QLatin1Char('/'), 0, 0), QStringLiteral("9|3|1|2"));
}

TEST_F(NumberEntryDialogTest, EnterPastTheLastClueCellOnlyClearsTheField) {
  entryDialog.show();
  Keys(entryDialog, QStringLiteral("1\r2\r3\r4\r5\r6\r"));
  EXPECT_EQ(Cells(*form.rowClueGrid).section(QLatin1Char('/'), 0, 1),
            QStringLiteral("4|3|2|1/|||"));
  EXPECT_EQ(entryDialog.EntryCol, -1);
  EXPECT_EQ(entryDialog.EntryRow, 0);
  EXPECT_EQ(Field(), QStringLiteral("   "));
}

TEST_F(NumberEntryDialogTest, PlusLeavesARowOnlyOnceItHasANumber) {
  entryDialog.show();
  Keys(entryDialog, QStringLiteral("+"));
  EXPECT_EQ(entryDialog.EntryRow, 0);
  EXPECT_EQ(entryDialog.EntryCol, 3);
  EXPECT_TRUE(entryDialog.EnteringRows);
  Keys(entryDialog, QStringLiteral("7\r+"));
  EXPECT_EQ(entryDialog.EntryRow, 1);
  EXPECT_EQ(entryDialog.EntryCol, 3);
  EXPECT_EQ(Field(), QStringLiteral("   "));  // '+' itself is no digit
}

TEST_F(NumberEntryDialogTest, PlusRightAfterOpeningSwitchesToColumnsWhenThereIsOneRow) {
  Reshape(1, 10, 3, 4);
  entryDialog.show();
  Keys(entryDialog, QStringLiteral("+"));
  EXPECT_FALSE(entryDialog.EnteringRows);
  EXPECT_EQ(entryDialog.EntryRow, 2);  // bottom clue cell
  EXPECT_EQ(entryDialog.EntryCol, 0);  // of the first column
  EXPECT_EQ(entryDialog.promptLabel->text(), QStringLiteral("Введите горизонталь"));
}

TEST_F(NumberEntryDialogTest, WholePuzzleThroughTheMenuCommand) {
  Reshape(2, 3, 2, 2);
  entryDialog.Then([](NumberEntryDialog& dlg) {
    Keys(dlg, QStringLiteral("1\r+"));     // row 0
    Keys(dlg, QStringLiteral("+"));        // last row, no number: still switches
    Keys(dlg, QStringLiteral("+"));        // first column without a number: stays
    Keys(dlg, QStringLiteral("2\r1\r+"));  // column 0: 1 2
    Keys(dlg, QStringLiteral("12\r+"));    // column 1
    EXPECT_TRUE(dlg.isVisible());
    Keys(dlg, QStringLiteral("+"));  // last column, no number: closes
    EXPECT_FALSE(dlg.isVisible());
  });
  form.enterNumbers();
  EXPECT_EQ(entryDialog.Showings(), 1);
  EXPECT_EQ(Cells(*form.rowClueGrid), QStringLiteral("|1/|"));
  EXPECT_EQ(Cells(*form.columnClueGrid), QStringLiteral("1||/2|12|"));

  // The next showing starts over on the first row, with the rows' label.
  entryDialog.Then([](NumberEntryDialog& dlg) {
    EXPECT_TRUE(dlg.EnteringRows);
    EXPECT_EQ(dlg.EntryRow, 0);
    EXPECT_EQ(dlg.EntryCol, 1);
    EXPECT_EQ(dlg.promptLabel->text(), QStringLiteral("Введите вертикаль"));
  });
  form.enterNumbers();
}

TEST_F(NumberEntryDialogTest, ColumnIsTypedBottomUpAndEnterPastTheTopOnlyClears) {
  Reshape(1, 2, 2, 1);
  entryDialog.show();
  Keys(entryDialog, QStringLiteral("+"));  // single row: to the columns
  Keys(entryDialog, QStringLiteral("5\r6\r7\r"));
  EXPECT_EQ(Cells(*form.columnClueGrid), QStringLiteral("6|/5|"));
  EXPECT_EQ(entryDialog.EntryRow, -1);
  EXPECT_EQ(entryDialog.EntryCol, 0);
}
