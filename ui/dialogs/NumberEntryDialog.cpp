/*
 * Takes clue numbers from one masked field and writes them straight into the two clue grids. Key
 * presses pass through eventFilter, which hands Enter and plus to NumberEditKeyPress; that calls
 * EnterNumber to store a number or NextLine to move on. These methods share a cursor made of
 * EntryRow, EntryCol and EnteringRows: EnterNumber steps it away from the picture, NextLine puts
 * it at the start of the next line and switches from rows to columns. FillControls resets the
 * cursor for a new showing.
 */
#include "ui/dialogs/NumberEntryDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "ui/MainWindow.h"
#include "ui/StringGrid.h"
#include "ui/dialogs/DialogLayout.h"

namespace {
// Outer 193 x 87 at (197, 47).
constexpr QSize kClientSize(193 - kFrameWidth, 87 - kFrameHeight);
// Applied once, in the constructor. PlaceOnShow is overridden to do nothing, so the window later
// reappears where the user left it.
constexpr QPoint kScreenPlace(197, 47);
// Three spaces, one for each position of the input mask, so that an untouched field compares equal
// to it.
const QString kBlankField = QStringLiteral("   ");
}  // namespace

NumberEntryDialog::NumberEntryDialog(MainWindow& mainWindow)
    : ModalDialog(&mainWindow), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("NumberEntryDialog"));
  setWindowTitle(QStringLiteral("Ввод данных"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);
  move(kScreenPlace);

  promptLabel =
      Place(new QLabel(QStringLiteral("Введите вертикаль"), this), "promptLabel", 16, 6, 153, 15);
  numberEdit = Place(new QLineEdit(this), "numberEdit", 16, 24, 57, 21);
  // Three optional digits, blanks shown as spaces; typing overwrites.
  numberEdit->setInputMask(QStringLiteral("000; "));
  numberEdit->setToolTip(QStringLiteral("Жми '+' для перехода на другую строку"));
  ClearField();
  numberEdit->installEventFilter(this);
  FitFontToPlaces(this, {promptLabel});
}

void NumberEntryDialog::FillControls() {
  EntryRow = 0;
  // With 5 clue columns, entry starts in column 4. The cursor type is signed because stepping past
  // column 0 gives -1, which marks a full line.
  EntryCol = static_cast<std::int8_t>(mainWindow_.rowClueGrid->ColCount() - 1);
  EnteringRows = true;
  promptLabel->setText(QStringLiteral("Введите вертикаль"));
}

// Reads displayText because text() drops the mask's blanks, and EnterNumber needs them to find
// where the number ends.
QString NumberEntryDialog::NumberEditText() const { return numberEdit->displayText(); }

bool NumberEntryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == numberEdit && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Key_Return is the main key and Key_Enter the keypad one; both place the number.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
      NumberEditKeyPress(QLatin1Char('\r'));
    else if (key->text() == QLatin1String("+"))
      NumberEditKeyPress(QLatin1Char('+'));
  }
  return ModalDialog::eventFilter(watched, event);
}

void NumberEntryDialog::NumberEditKeyPress(QChar key) {
  if (key == QLatin1Char('\r'))
    EnterNumber();
  else if (key == QLatin1Char('+'))
    NextLine();
}

void NumberEntryDialog::EnterNumber() {
  const QString field = NumberEditText();
  if (field != kBlankField) {
    // The number runs from the start of the field to its first blank; a
    // leading blank gives an empty text, which still takes the cell.
    const int blank = field.indexOf(QLatin1Char(' '));
    // "12 " has its first blank at 2 and gives "12"; "123" has none, so indexOf returns -1 and the
    // whole field is taken.
    const QString number = blank < 0 ? field : field.left(blank);
    if (EnteringRows) {
      // At -1 the row has no clue cell left: the number is dropped, yet the field is still cleared
      // below. Columns do the same with EntryRow.
      if (EntryCol >= 0) {
        mainWindow_.rowClueGrid->SetCell(EntryCol, EntryRow, number);
        --EntryCol;
      }
    } else if (EntryRow >= 0) {
      mainWindow_.columnClueGrid->SetCell(EntryCol, EntryRow, number);
      --EntryRow;
    }
  }
  ClearField();
  (EnteringRows ? mainWindow_.rowClueGrid : mainWindow_.columnClueGrid)->update();
}

void NumberEntryDialog::NextLine() {
  const int lastClueCol = mainWindow_.rowClueGrid->ColCount() - 1;
  const int lastClueRow = mainWindow_.columnClueGrid->RowCount() - 1;
  if (EnteringRows) {
    if (EntryRow < mainWindow_.rowClueGrid->RowCount() - 1) {
      // A line is left only once it has a number.
      if (EntryCol < lastClueCol) {
        // With 5 clue columns, EntryCol below 4 shows that a number was placed in this row; the
        // cursor then returns to column 4 one row down.
        ++EntryRow;
        EntryCol = static_cast<std::int8_t>(lastClueCol);
      }
    } else {
      promptLabel->setText(QStringLiteral("Введите горизонталь"));
      EnteringRows = false;
      // Columns start at the bottom clue cell of column 0, the one next to the picture.
      EntryRow = static_cast<std::int8_t>(lastClueRow);
      EntryCol = 0;
    }
  } else if (EntryCol < mainWindow_.columnClueGrid->ColCount() - 1) {
    if (EntryRow < lastClueRow) {
      ++EntryCol;
      EntryRow = static_cast<std::int8_t>(lastClueRow);
    }
  } else {
    // Plus on the last column ends the entry. Each number went into its grid when it was entered,
    // so nothing is left to save here.
    close();
  }
}

void NumberEntryDialog::ClearField() {
  numberEdit->setText(kBlankField);
  // The next number is typed from the start of the field.
  numberEdit->setCursorPosition(0);
}
