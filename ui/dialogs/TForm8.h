#pragma once
#include <QChar>
#include <cstdint>

#include "ui/dialogs/TModalDialog.h"

class QLabel;
class QLineEdit;
class TForm1;

// "Ввод данных": takes clue numbers one after another from a three-digit
// field and places them into the clue grids. A line's numbers are typed from
// the picture outwards: a row from its rightmost clue cell leftwards, a
// column from its bottom clue cell upwards. Enter places a number, '+' goes
// to the next line; the rows come first, then the columns.
class TForm8 : public TModalDialog {
  Q_OBJECT
 public:
  explicit TForm8(TForm1& form1);

  // Starts on the first row's rightmost clue cell.
  void FormShow() override;
  // Enter ('\r') and '+'; every key, these two included, then goes on to the
  // field, which takes digits only.
  void MaskEdit1KeyPress(QChar key);
  // The field's text with its blanks as spaces, always three characters.
  QString MaskEdit1Text() const;

  QLabel* Label1;
  QLineEdit* MaskEdit1;

  // The clue grid cell the next number goes to, and which grid:
  // StringGrid1 (row clues) while EnteringRows, else StringGrid2.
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

  TForm1& form1_;
};
