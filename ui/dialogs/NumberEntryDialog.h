#pragma once
#include <QChar>
#include <cstdint>

#include "ui/dialogs/ModalDialog.h"

class QLabel;
class QLineEdit;
class MainWindow;

// "Ввод данных": takes clue numbers one after another from a three-digit
// field and places them into the clue grids. A line's numbers are typed from
// the picture outwards: a row from its rightmost clue cell leftwards, a
// column from its bottom clue cell upwards. Enter places a number, '+' goes
// to the next line; the rows come first, then the columns.
class NumberEntryDialog : public ModalDialog {
  Q_OBJECT
 public:
  explicit NumberEntryDialog(MainWindow& mainWindow);

  // Starts on the first row's rightmost clue cell.
  void FillControls() override;
  // Enter ('\r') and '+'; every key, these two included, then goes on to the
  // field, which takes digits only.
  void NumberEditKeyPress(QChar key);
  // The field's text with its blanks as spaces, always three characters.
  QString NumberEditText() const;

  QLabel* promptLabel;
  QLineEdit* numberEdit;

  // The clue grid cell the next number goes to, and which grid:
  // rowClueGrid (row clues) while EnteringRows, else columnClueGrid.
  std::int8_t EntryRow = 0;
  std::int8_t EntryCol = 0;
  bool EnteringRows = true;

 protected:
  void PlaceOnShow() override {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EnterNumber();
  void NextLine();
  void ClearField();

  MainWindow& mainWindow_;
};
