#pragma once
#include "ui/dialogs/TModalDialog.h"

class ClampingSpinBox;
class QPushButton;
class TForm1;

// "Размер клетки": the side of a grid cell in pixels. Only the layout
// changes; the puzzle is not touched.
class TCellSizeDlg : public TModalDialog {
  Q_OBJECT
 public:
  explicit TCellSizeDlg(TForm1& form1);

  void FormShow() override;
  // "Применить".
  void Button1Click();
  // "ОК": apply, then close.
  void accept() override;

  ClampingSpinBox* SpinEdit1;  // CellSize, 0..100
  QPushButton* OKBtn;
  QPushButton* Button1;
  QPushButton* CancelBtn;

 private:
  TForm1& form1_;
};
