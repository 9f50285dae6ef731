#pragma once
#include "ui/dialogs/ModalDialog.h"

class ClampingSpinBox;
class QPushButton;
class MainWindow;

// "Палитра", first step: the number of colours. "ОК" sets it and goes on to
// the palette dialog (PaletteDialog) for the colours themselves.
class ColorCountDialog : public ModalDialog {
  Q_OBJECT
 public:
  explicit ColorCountDialog(MainWindow& mainWindow);

  void FillControls() override;
  // "ОК": ColorCount := the box, then this window gives way to the palette
  // dialog and closes when that closes. Palette entries, clue colours and
  // picture values at or above the new count are kept, so raising the count
  // again brings them back.
  void accept() override;

  ClampingSpinBox* colorCountSpin;  // ColorCount, 2..127
  QPushButton* okButton;
  QPushButton* cancelButton;

 private:
  MainWindow& mainWindow_;
};
