/*
 * Edits one setting, the cell size, and puts it into effect at once. FormShow loads the box from
 * form1_.Settings; Button1Click stores the value and has the main window lay out its grids again;
 * accept does the same and closes. Cancel closes without undoing a size already applied.
 */
#include "ui/dialogs/TCellSizeDlg.h"

#include <QPushButton>

#include "ui/TForm1.h"
#include "ui/dialogs/ClampingSpinBox.h"
#include "ui/dialogs/DialogLayout.h"

namespace {
constexpr QSize kClientSize(226, 76);
// Also keeps the value within the std::uint8_t that holds the setting.
constexpr int kMaxCellSize = 100;
}  // namespace

TCellSizeDlg::TCellSizeDlg(TForm1& form1) : TModalDialog(&form1), form1_(form1) {
  setObjectName(QStringLiteral("CellSizeDlg"));
  setWindowTitle(QStringLiteral("Размер клетки"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);

  SpinEdit1 = Place(new ClampingSpinBox(this), "SpinEdit1", 88, 8, 57, 22);
  SpinEdit1->setRange(0, kMaxCellSize);
  OKBtn = Place(new QPushButton(QStringLiteral("ОК"), this), "OKBtn", 8, 40, 65, 25);
  OKBtn->setDefault(true);
  Button1 = Place(new QPushButton(QStringLiteral("Применить"), this), "Button1", 80, 40, 65, 25);
  Button1->setAutoDefault(false);
  CancelBtn = Place(new QPushButton(QStringLiteral("Отмена"), this), "CancelBtn", 152, 40, 65, 25);
  CancelBtn->setAutoDefault(false);
  FitFontToPlaces(this, {});

  connect(OKBtn, &QPushButton::clicked, this, &TCellSizeDlg::accept);
  connect(Button1, &QPushButton::clicked, this, &TCellSizeDlg::Button1Click);
  connect(CancelBtn, &QPushButton::clicked, this, &TCellSizeDlg::reject);
}

// A size that was typed but not applied is replaced by the stored one.
void TCellSizeDlg::FormShow() { SpinEdit1->setValue(form1_.Settings.CellSize); }

void TCellSizeDlg::Button1Click() {
  // Text still being typed counts, brought into range, as Enter would.
  SpinEdit1->interpretText();
  // Stored before ApplyGridSizes, which is passed no size.
  form1_.Settings.CellSize = static_cast<std::uint8_t>(SpinEdit1->value());
  form1_.ApplyGridSizes();
  form1_.update();
}

void TCellSizeDlg::accept() {
  Button1Click();
  TModalDialog::accept();
}
