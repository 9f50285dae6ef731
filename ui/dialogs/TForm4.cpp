/*
 * Sets the number of colours, then leads on to the palette window. FormShow loads the count from
 * form1_.JP, and accept stores it before Form5 opens, so that window already finds the new count.
 */
#include "ui/dialogs/TForm4.h"

#include <QLabel>
#include <QPushButton>

#include "ui/TForm1.h"
#include "ui/dialogs/ClampingSpinBox.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/TForm5.h"

namespace {
constexpr QSize kClientSize(215, 88);
// The background and at least one other colour.
constexpr int kMinColorCount = 2;
}  // namespace

TForm4::TForm4(TForm1& form1) : TModalDialog(&form1), form1_(form1) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("Палитра"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);

  auto* label = Place(new QLabel(QStringLiteral("Количество цветов"), this), "Label1", 16, 16, 110, 15);
  SpinEdit1 = Place(new ClampingSpinBox(this), "SpinEdit1", 136, 12, 57, 22);
  SpinEdit1->setRange(kMinColorCount, kMaxCount);
  OKButton = Place(new QPushButton(QStringLiteral("ОК"), this), "OKButton", 24, 52, 75, 25);
  OKButton->setDefault(true);
  CancelButton = Place(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton", 116, 52, 75, 25);
  CancelButton->setAutoDefault(false);
  FitFontToPlaces(this, {label});

  connect(OKButton, &QPushButton::clicked, this, &TForm4::accept);
  connect(CancelButton, &QPushButton::clicked, this, &TForm4::reject);
}

void TForm4::FormShow() { SpinEdit1->setValue(form1_.JP.ColorCount); }

void TForm4::accept() {
  // Text still being typed counts, brought into range, as Enter would.
  SpinEdit1->interpretText();
  form1_.JP.ColorCount = static_cast<std::uint8_t>(SpinEdit1->value());
  // Hidden first, so that the two windows are not on screen together.
  hide();
  // The result is ignored: cancelling in Form5 does not restore the old count. Without a Form5,
  // the count is set and this window simply closes.
  if (form1_.Form5) form1_.Form5->ShowModal();
  TModalDialog::accept();
}
