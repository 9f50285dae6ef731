#pragma once
#include "ui/dialogs/TModalDialog.h"

class ClampingSpinBox;
class QPushButton;
class TForm1;

// "Количество клеток": the four counts of the puzzle. "Применить" reshapes
// the puzzle and the grids at once and clears the picture; "OK" does the same
// and closes; "Отмена" only closes, so an earlier apply stays in force.
class TCellNumbDlg : public TModalDialog {
  Q_OBJECT
 public:
  explicit TCellNumbDlg(TForm1& form1);

  void FormShow() override;
  // "Применить".
  void Button1Click();
  // "OK": apply, then close.
  void accept() override;

  ClampingSpinBox* SpinEdit1;  // DColCount: clue columns left of the picture
  ClampingSpinBox* SpinEdit2;  // ColCount: picture columns
  ClampingSpinBox* SpinEdit3;  // DRowCount: clue rows above the picture
  ClampingSpinBox* SpinEdit4;  // RowCount: picture rows
  QPushButton* OKBtn;
  QPushButton* Button1;
  QPushButton* CancelBtn;

 private:
  TForm1& form1_;
};
