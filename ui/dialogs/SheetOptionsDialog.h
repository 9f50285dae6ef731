#pragma once
#include "ui/dialogs/ModalDialog.h"

class QCheckBox;
class QPushButton;
class QSpinBox;

// What "Экспорт рисунка…" and "Печать…" put on the sheet: the cell size
// (export only; printing fits the page) and whether the solution comes too.
class SheetOptionsDialog : public ModalDialog {
  Q_OBJECT
 public:
  explicit SheetOptionsDialog(QWidget* parent);

  QSpinBox* cellSizeSpin;    // pixels a cell, 4..64
  QCheckBox* solutionCheck;  // export: the picture filled; print: a second page
  QPushButton* okButton;
  QPushButton* cancelButton;
};
