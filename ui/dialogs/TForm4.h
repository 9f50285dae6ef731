#pragma once
#include "ui/dialogs/TModalDialog.h"

class ClampingSpinBox;
class QPushButton;
class TForm1;

// "Палитра", first step: the number of colours. "ОК" sets it and goes on to
// the palette dialog (TForm5) for the colours themselves.
class TForm4 : public TModalDialog {
  Q_OBJECT
 public:
  explicit TForm4(TForm1& form1);

  void FormShow() override;
  // "ОК": ColorCount := the box, then this window gives way to the palette
  // dialog and closes when that closes. Palette entries, clue colours and
  // picture values at or above the new count are kept, so raising the count
  // again brings them back.
  void accept() override;

  ClampingSpinBox* SpinEdit1;  // ColorCount, 2..127
  QPushButton* OKButton;
  QPushButton* CancelButton;

 private:
  TForm1& form1_;
};
