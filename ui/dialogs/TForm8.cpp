/*
 * Fills two grids of the main form from the keyboard, keeping its place in EnteringRows, EntryRow
 * and EntryCol. An event filter sees the field's key presses first: Enter leads to EnterNumber,
 * which writes the cell and steps on, and '+' to NextLine, which moves to another line, switches
 * from rows to columns or closes the window. FormShow must run before any entry, since it takes
 * the starting cell from the grid's size.
 */
#include "ui/dialogs/TForm8.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "ui/TForm1.h"
#include "ui/TStringGrid.h"
#include "ui/dialogs/DialogLayout.h"

namespace {
// Outer 193 x 87 at (197, 47).
constexpr QSize kClientSize(193 - kFrameWidth, 87 - kFrameHeight);
constexpr QPoint kScreenPlace(197, 47);
// What the empty field displays, one space for each of the mask's three positions. It both clears
// the field and tells that it is empty, so it must change along with the mask.
const QString kBlankField = QStringLiteral("   ");
}  // namespace

TForm8::TForm8(TForm1& form1) : TModalDialog(&form1), form1_(form1) {
  setObjectName(QStringLiteral("Form8"));
  setWindowTitle(QStringLiteral("Ввод данных"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);
  move(kScreenPlace);

  Label1 = Place(new QLabel(QStringLiteral("Введите вертикаль"), this), "Label1", 16, 6, 153, 15);
  MaskEdit1 = Place(new QLineEdit(this), "MaskEdit1", 16, 24, 57, 21);
  // Three optional digits, blanks shown as spaces; typing overwrites.
  MaskEdit1->setInputMask(QStringLiteral("000; "));
  MaskEdit1->setToolTip(QStringLiteral("Жми '+' для перехода на другую строку"));
  ClearField();
  MaskEdit1->installEventFilter(this);
  FitFontToPlaces(this, {Label1});
}

void TForm8::FormShow() {
  EntryRow = 0;
  EntryCol = static_cast<std::int8_t>(form1_.StringGrid1->ColCount() - 1);
  EnteringRows = true;
  Label1->setText(QStringLiteral("Введите вертикаль"));
}

// text() leaves out the mask's blanks; displayText() keeps them, and EnterNumber needs them to
// find where the number ends.
QString TForm8::MaskEdit1Text() const { return MaskEdit1->displayText(); }

bool TForm8::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MaskEdit1 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
      MaskEdit1KeyPress(QLatin1Char('\r'));
    else if (key->text() == QLatin1String("+"))
      MaskEdit1KeyPress(QLatin1Char('+'));
  }
  return TModalDialog::eventFilter(watched, event);
}

void TForm8::MaskEdit1KeyPress(QChar key) {
  if (key == QLatin1Char('\r'))
    EnterNumber();
  else if (key == QLatin1Char('+'))
    NextLine();
}

void TForm8::EnterNumber() {
  const QString field = MaskEdit1Text();
  if (field != kBlankField) {
    // The number runs from the start of the field to its first blank; a
    // leading blank gives an empty text, which still takes the cell.
    const int blank = field.indexOf(QLatin1Char(' '));
    // "12 " gives "12", "123" has no blank and is taken whole, and " 5 " gives an empty text.
    const QString number = blank < 0 ? field : field.left(blank);
    if (EnteringRows) {
      // EntryCol is -1 once the leftmost cell is filled; further numbers are then dropped until
      // '+' starts another line.
      if (EntryCol >= 0) {
        form1_.StringGrid1->SetCell(EntryCol, EntryRow, number);
        --EntryCol;
      }
    } else if (EntryRow >= 0) {
      form1_.StringGrid2->SetCell(EntryCol, EntryRow, number);
      --EntryRow;
    }
  }
  ClearField();
  (EnteringRows ? form1_.StringGrid1 : form1_.StringGrid2)->update();
}

void TForm8::NextLine() {
  const int lastClueCol = form1_.StringGrid1->ColCount() - 1;
  const int lastClueRow = form1_.StringGrid2->RowCount() - 1;
  if (EnteringRows) {
    if (EntryRow < form1_.StringGrid1->RowCount() - 1) {
      // A line is left only once it has a number.
      if (EntryCol < lastClueCol) {
        // With 5 clue columns a row starts at 4 and its first number brings EntryCol to 3, which
        // is how a started row is told from an empty one.
        ++EntryRow;
        EntryCol = static_cast<std::int8_t>(lastClueCol);
      }
    } else {
      // The last row may be left without a number, unlike the rows before it.
      Label1->setText(QStringLiteral("Введите горизонталь"));
      EnteringRows = false;
      EntryRow = static_cast<std::int8_t>(lastClueRow);
      EntryCol = 0;
    }
  } else if (EntryCol < form1_.StringGrid2->ColCount() - 1) {
    if (EntryRow < lastClueRow) {
      ++EntryCol;
      EntryRow = static_cast<std::int8_t>(lastClueRow);
    }
  } else {
    close();
  }
}

void TForm8::ClearField() {
  MaskEdit1->setText(kBlankField);
  // The next number is typed from the start of the field.
  MaskEdit1->setCursorPosition(0);
}
