/*
 * Asks for the number of colours and leads on to the palette dialog. FillControls shows the
 * puzzle's present count; accept stores the new one, gives way to the palette dialog and then
 * closes. The count is stored first, so it is already in the puzzle when the palette opens, and
 * accept does not look at how that dialog ended.
 */
#include "ui/dialogs/ColorCountDialog.h"

#include <QLabel>
#include <QPushButton>

#include "ui/MainWindow.h"
#include "ui/dialogs/ClampingSpinBox.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/PaletteDialog.h"

namespace {
constexpr QSize kClientSize(215, 88);
constexpr int kMinColorCount = 2;
}  // namespace

ColorCountDialog::ColorCountDialog(MainWindow& mainWindow)
    : ModalDialog(&mainWindow), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("ColorCountDialog"));
  setWindowTitle(QStringLiteral("Палитра"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);

  auto* label = Place(new QLabel(QStringLiteral("Количество цветов"), this), "colorCountLabel", 16,
                      16, 110, 15);
  colorCountSpin = Place(new ClampingSpinBox(this), "colorCountSpin", 136, 12, 57, 22);
  // The box's bounds are the check on the count before accept narrows it to a byte; a typed 0
  // becomes 2.
  colorCountSpin->setRange(kMinColorCount, kMaxCount);
  okButton = Place(new QPushButton(QStringLiteral("ОК"), this), "okButton", 24, 52, 75, 25);
  okButton->setDefault(true);
  cancelButton =
      Place(new QPushButton(QStringLiteral("Отмена"), this), "cancelButton", 116, 52, 75, 25);
  cancelButton->setAutoDefault(false);
  FitFontToPlaces(this, {label});

  connect(okButton, &QPushButton::clicked, this, &ColorCountDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &ColorCountDialog::reject);
}

void ColorCountDialog::FillControls() { colorCountSpin->setValue(mainWindow_.puzzle.ColorCount); }

void ColorCountDialog::accept() {
  // Text still being typed counts, brought into range, as Enter would.
  colorCountSpin->interpretText();
  mainWindow_.puzzle.ColorCount = static_cast<std::uint8_t>(colorCountSpin->value());
  hide();
  // With no palette dialog set, this step is skipped; the count is stored all the same and the
  // dialog closes.
  if (mainWindow_.paletteDialog) mainWindow_.paletteDialog->ShowModal();
  ModalDialog::accept();
}
