#pragma once
#include "ui/dialogs/ModalDialog.h"

class ClampingSpinBox;
class QPushButton;
class MainWindow;

// "Размер клетки": the side of a grid cell in pixels. Only the layout
// changes; the puzzle is not touched.
class CellSizeDialog : public ModalDialog {
  Q_OBJECT
 public:
  explicit CellSizeDialog(MainWindow& mainWindow);

  void FillControls() override;
  // "Применить".
  void apply();
  // "ОК": apply, then close.
  void accept() override;

  ClampingSpinBox* cellSizeSpin;  // CellSize, 0..100
  QPushButton* okButton;
  QPushButton* applyButton;
  QPushButton* cancelButton;

 private:
  MainWindow& mainWindow_;
};
