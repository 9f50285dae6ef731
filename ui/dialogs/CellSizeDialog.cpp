/*
 * Edits the cell size kept in the main window's settings. "Применить" and "ОК" share one path:
 * apply hands the box's value to ChooseCellSize, and accept runs apply before it closes. The
 * dialog reads the settings in FillControls but leaves writing them to the main window.
 */
#include "ui/dialogs/CellSizeDialog.h"

#include <QPushButton>

#include "ui/MainWindow.h"
#include "ui/dialogs/ClampingSpinBox.h"
#include "ui/dialogs/DialogLayout.h"

namespace {
constexpr QSize kClientSize(226, 76);
constexpr int kMaxCellSize = 100;
}  // namespace

CellSizeDialog::CellSizeDialog(MainWindow& mainWindow)
    : ModalDialog(&mainWindow), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("CellSizeDialog"));
  setWindowTitle(QStringLiteral("Размер клетки"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);

  cellSizeSpin = Place(new ClampingSpinBox(this), "cellSizeSpin", 88, 8, 57, 22);
  // Bounds what apply passes on: a typed 250 becomes 100, and a text that is no number becomes 0.
  cellSizeSpin->setRange(0, kMaxCellSize);
  okButton = Place(new QPushButton(QStringLiteral("ОК"), this), "okButton", 8, 40, 65, 25);
  okButton->setDefault(true);
  applyButton =
      Place(new QPushButton(QStringLiteral("Применить"), this), "applyButton", 80, 40, 65, 25);
  // Push buttons in a QDialog are auto-default and would answer Enter while focused; with that
  // off, Enter stays with "ОК".
  applyButton->setAutoDefault(false);
  cancelButton =
      Place(new QPushButton(QStringLiteral("Отмена"), this), "cancelButton", 152, 40, 65, 25);
  cancelButton->setAutoDefault(false);
  FitFontToPlaces(this, {});

  connect(okButton, &QPushButton::clicked, this, &CellSizeDialog::accept);
  connect(applyButton, &QPushButton::clicked, this, &CellSizeDialog::apply);
  connect(cancelButton, &QPushButton::clicked, this, &CellSizeDialog::reject);
}

void CellSizeDialog::FillControls() { cellSizeSpin->setValue(mainWindow_.settings.CellSize); }

void CellSizeDialog::apply() {
  // Text still being typed counts, brought into range, as Enter would.
  cellSizeSpin->interpretText();
  mainWindow_.ChooseCellSize(cellSizeSpin->value());
}

void CellSizeDialog::accept() {
  apply();
  ModalDialog::accept();
}
