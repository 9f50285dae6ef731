#pragma once
#include "ui/dialogs/ModalDialog.h"

class ClampingSpinBox;
class QPushButton;
class MainWindow;

// "Количество клеток": the four counts of the puzzle. "Применить" reshapes
// the puzzle and the grids at once and clears the picture; "OK" does the same
// and closes; "Отмена" only closes, so an earlier apply stays in force.
class GridSizeDialog : public ModalDialog {
  Q_OBJECT
 public:
  explicit GridSizeDialog(MainWindow& mainWindow);

  void FillControls() override;
  // "Применить".
  void apply();
  // "OK": apply, then close.
  void accept() override;

  ClampingSpinBox* rowClueDepthSpin;     // RowClueDepth: clue columns left of the picture
  ClampingSpinBox* columnCountSpin;      // ColCount: picture columns
  ClampingSpinBox* columnClueDepthSpin;  // ColumnClueDepth: clue rows above the picture
  ClampingSpinBox* rowCountSpin;         // RowCount: picture rows
  QPushButton* okButton;
  QPushButton* applyButton;
  QPushButton* cancelButton;

 private:
  MainWindow& mainWindow_;
};
