// The numbers entry window: Enter places a number, '+' goes to the next line.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "dialogs_fixture.h"
#include "ui/TStringGrid.h"

namespace {

// Types into the field as a user would: digits, ' ' (moves over a place),
// '\r' (Enter) and '+'.
void Keys(TForm8& dlg, const QString& keys) {
  for (const QChar ch : keys) {
    int code = ch.unicode();
    QString text(ch);
    if (ch == QLatin1Char('\r')) code = Qt::Key_Return;
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(dlg.MaskEdit1, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(dlg.MaskEdit1, &release);
  }
}

// A grid's cells as text, one line per grid row, cells separated by '|'.
QString Cells(const TStringGrid& grid) {
  QStringList lines;
  for (int r = 0; r < grid.RowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < grid.ColCount(); ++c) cells << grid.Cell(c, r);
    lines << cells.join(QLatin1Char('|'));
  }
  return lines.join(QLatin1Char('/'));
}

}  // namespace

class EntryForm8Test : public DialogsFixture {
 protected:
  QString Field() const { return form8.MaskEdit1Text(); }
};

TEST_F(EntryForm8Test, WindowAsDesigned) {
  form8.show();
  EXPECT_EQ(form8.windowTitle(), QStringLiteral("Ввод данных"));
  EXPECT_EQ(form8.size(), QSize(185, 53));  // outer 193 x 87
  EXPECT_EQ(form8.Label1->text(), QStringLiteral("Введите вертикаль"));
  EXPECT_EQ(form8.MaskEdit1->toolTip(), QStringLiteral("Жми '+' для перехода на другую строку"));
  EXPECT_EQ(Field(), QStringLiteral("   "));
  EXPECT_EQ(form8.EntryRow, 0);
  EXPECT_EQ(form8.EntryCol, 3);  // rightmost of the 4 row clue cells
  EXPECT_TRUE(form8.EnteringRows);
}

TEST_F(EntryForm8Test, FieldTakesThreeDigitsOnlyAndOverwrites) {
  form8.show();
  Keys(form8, QStringLiteral("1a+-2"));
  EXPECT_EQ(Field(), QStringLiteral("12 "));
  Keys(form8, QStringLiteral("345"));
  EXPECT_EQ(Field(), QStringLiteral("123"));
}

// One Enter on the first row's rightmost cell, which held "x" before.
struct EnterCase {
  const char* keys;
  const char* cell;  // text of cell (3, 0) afterwards
  int entryCol;      // where the next number goes
};

class EntryEnterTest : public EntryForm8Test, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EntryEnterTest, NumberRunsToTheFirstBlank) {
  const EnterCase& c = GetParam();
  form.StringGrid1->SetCell(3, 0, QStringLiteral("x"));
  form8.show();
  Keys(form8, QString::fromUtf8(c.keys) + QLatin1Char('\r'));
  EXPECT_EQ(form.StringGrid1->Cell(3, 0), QString::fromUtf8(c.cell));
  EXPECT_EQ(form8.EntryCol, c.entryCol);
  EXPECT_EQ(form8.EntryRow, 0);
  EXPECT_EQ(Field(), QStringLiteral("   "));
  EXPECT_EQ(form8.MaskEdit1->cursorPosition(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryEnterTest,
                         ::testing::Values(EnterCase{"", "x", 3},       // three blanks: nothing
                                           EnterCase{"12", "12", 2},    // "12 "
                                           EnterCase{"127", "127", 2},  // all three places
                                           EnterCase{" 5", "", 2},      // " 5 ": empty text
                                           EnterCase{"1 3", "1", 2}));  // stops at the blank

TEST_F(EntryForm8Test, RowIsTypedFromThePictureOutwards) {
  form.StringGrid1->SetCell(0, 0, QStringLiteral("9"));
  form8.show();
  Keys(form8, QStringLiteral("2\r1\r3\r"));
  EXPECT_EQ(Cells(*form.StringGrid1).section(QLatin1Char('/'), 0, 0), QStringLiteral("9|3|1|2"));
}

TEST_F(EntryForm8Test, EnterPastTheLastClueCellOnlyClearsTheField) {
  form8.show();
  Keys(form8, QStringLiteral("1\r2\r3\r4\r5\r6\r"));
  EXPECT_EQ(Cells(*form.StringGrid1).section(QLatin1Char('/'), 0, 1), QStringLiteral("4|3|2|1/|||"));
  EXPECT_EQ(form8.EntryCol, -1);
  EXPECT_EQ(form8.EntryRow, 0);
  EXPECT_EQ(Field(), QStringLiteral("   "));
}

TEST_F(EntryForm8Test, PlusLeavesARowOnlyOnceItHasANumber) {
  form8.show();
  Keys(form8, QStringLiteral("+"));
  EXPECT_EQ(form8.EntryRow, 0);
  EXPECT_EQ(form8.EntryCol, 3);
  EXPECT_TRUE(form8.EnteringRows);
  Keys(form8, QStringLiteral("7\r+"));
  EXPECT_EQ(form8.EntryRow, 1);
  EXPECT_EQ(form8.EntryCol, 3);
  EXPECT_EQ(Field(), QStringLiteral("   "));  // '+' itself is no digit
}

TEST_F(EntryForm8Test, PlusRightAfterOpeningSwitchesToColumnsWhenThereIsOneRow) {
  Reshape(1, 10, 3, 4);
  form8.show();
  Keys(form8, QStringLiteral("+"));
  EXPECT_FALSE(form8.EnteringRows);
  EXPECT_EQ(form8.EntryRow, 2);  // bottom clue cell
  EXPECT_EQ(form8.EntryCol, 0);  // of the first column
  EXPECT_EQ(form8.Label1->text(), QStringLiteral("Введите горизонталь"));
}

TEST_F(EntryForm8Test, WholePuzzleThroughTheMenuCommand) {
  Reshape(2, 3, 2, 2);
  form8.Then([](TForm8& dlg) {
    Keys(dlg, QStringLiteral("1\r+"));       // row 0
    Keys(dlg, QStringLiteral("+"));          // last row, no number: still switches
    Keys(dlg, QStringLiteral("+"));          // first column without a number: stays
    Keys(dlg, QStringLiteral("2\r1\r+"));    // column 0: 1 2
    Keys(dlg, QStringLiteral("12\r+"));      // column 1
    EXPECT_TRUE(dlg.isVisible());
    Keys(dlg, QStringLiteral("+"));          // last column, no number: closes
    EXPECT_FALSE(dlg.isVisible());
  });
  form.N23Click();
  EXPECT_EQ(form8.Showings(), 1);
  EXPECT_EQ(Cells(*form.StringGrid1), QStringLiteral("|1/|"));
  EXPECT_EQ(Cells(*form.StringGrid2), QStringLiteral("1||/2|12|"));

  // The next showing starts over on the first row, with the rows' label.
  form8.Then([](TForm8& dlg) {
    EXPECT_TRUE(dlg.EnteringRows);
    EXPECT_EQ(dlg.EntryRow, 0);
    EXPECT_EQ(dlg.EntryCol, 1);
    EXPECT_EQ(dlg.Label1->text(), QStringLiteral("Введите вертикаль"));
  });
  form.N23Click();
}

TEST_F(EntryForm8Test, ColumnIsTypedBottomUpAndEnterPastTheTopOnlyClears) {
  Reshape(1, 2, 2, 1);
  form8.show();
  Keys(form8, QStringLiteral("+"));  // single row: to the columns
  Keys(form8, QStringLiteral("5\r6\r7\r"));
  EXPECT_EQ(Cells(*form.StringGrid2), QStringLiteral("6|/5|"));
  EXPECT_EQ(form8.EntryRow, -1);
  EXPECT_EQ(form8.EntryCol, 0);
}
