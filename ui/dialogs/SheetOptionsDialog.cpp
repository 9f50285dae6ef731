/*
 * Offers a cell size and a choice about the solution, and does no work with them itself: the
 * buttons go straight to accept and reject, and the choices stay in the public controls.
 */
#include "ui/dialogs/SheetOptionsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "ui/dialogs/DialogLayout.h"

SheetOptionsDialog::SheetOptionsDialog(QWidget* parent) : ModalDialog(parent) {
  setObjectName(QStringLiteral("SheetOptionsDialog"));
  setWindowTitle(QStringLiteral("Рисунок на листе"));
  // Wide enough for the longer caption printing gives the check box.
  setFixedSize(250, 104);
  Place(new QLabel(QStringLiteral("Размер клетки:"), this), "cellSizeLabel", 8, 10, 100, 20);
  cellSizeSpin = Place(new QSpinBox(this), "cellSizeSpin", 120, 8, 57, 22);
  cellSizeSpin->setRange(4, 64);
  // A starting value only. FillControls is not overridden, so a new showing keeps the last
  // choices, even those made before a cancel.
  cellSizeSpin->setValue(20);
  solutionCheck =
      Place(new QCheckBox(QStringLiteral("С решением"), this), "solutionCheck", 8, 40, 234, 20);
  okButton = Place(new QPushButton(QStringLiteral("ОК"), this), "okButton", 50, 70, 65, 25);
  okButton->setDefault(true);
  cancelButton =
      Place(new QPushButton(QStringLiteral("Отмена"), this), "cancelButton", 135, 70, 65, 25);
  connect(okButton, &QPushButton::clicked, this, &SheetOptionsDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &SheetOptionsDialog::reject);
}
