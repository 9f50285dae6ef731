/*
 * Edits the four counts of the puzzle and reshapes everything that depends on them. FormShow
 * copies the counts from form1_.JP into the boxes. Button1Click goes the other way in a fixed
 * order: boxes to grids, grids back to the record, then the puzzle data, the layout and the
 * clearing of the picture. accept runs the same path before it closes the window.
 */
#include "ui/dialogs/TCellNumbDlg.h"

#include <QLabel>
#include <QPushButton>

#include "ui/TForm1.h"
#include "ui/TStringGrid.h"
#include "ui/dialogs/ClampingSpinBox.h"
#include "ui/dialogs/DialogLayout.h"

namespace {
constexpr QSize kClientSize(267, 171);

ClampingSpinBox* CountBox(QWidget* parent, const char* name, int top) {
  auto* spin = Place(new ClampingSpinBox(parent), name, 208, top, 49, 22);
  // No count can be zero, and the upper limit of 127 keeps the values within the std::uint8_t
  // fields they are stored in.
  spin->setRange(1, kMaxCount);
  return spin;
}
}  // namespace

TCellNumbDlg::TCellNumbDlg(TForm1& form1) : TModalDialog(&form1), form1_(form1) {
  setObjectName(QStringLiteral("CellNumbDlg"));
  setWindowTitle(QStringLiteral("Количество клеток"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);

  QList<QWidget*> labels{
      Place(new QLabel(QStringLiteral("По горизонтали :"), this), "Label1", 16, 8, 94, 15),
      Place(new QLabel(QStringLiteral("фиксированных :"), this), "Label2", 112, 8, 94, 15),
      Place(new QLabel(QStringLiteral("активных :"), this), "Label3", 144, 32, 62, 15),
      Place(new QLabel(QStringLiteral("По вертикали :"), this), "Label4", 16, 64, 94, 15),
      Place(new QLabel(QStringLiteral("фиксированных :"), this), "Label5", 112, 64, 94, 15),
      Place(new QLabel(QStringLiteral("активных :"), this), "Label6", 144, 88, 62, 15)};
  // The tops pair the boxes with the captions: 8 and 32 are the clue and picture columns, 64 and
  // 88 the clue and picture rows.
  SpinEdit1 = CountBox(this, "SpinEdit1", 8);
  SpinEdit2 = CountBox(this, "SpinEdit2", 32);
  SpinEdit3 = CountBox(this, "SpinEdit3", 64);
  SpinEdit4 = CountBox(this, "SpinEdit4", 88);

  OKBtn = Place(new QPushButton(QStringLiteral("OK"), this), "OKBtn", 16, 136, 75, 25);
  OKBtn->setDefault(true);
  Button1 = Place(new QPushButton(QStringLiteral("Применить"), this), "Button1", 96, 136, 75, 25);
  // An auto-default button takes over Enter while it has the focus; switched off here, Enter stays
  // with OKBtn.
  Button1->setAutoDefault(false);
  CancelBtn = Place(new QPushButton(QStringLiteral("Отмена"), this), "CancelBtn", 176, 136, 75, 25);
  CancelBtn->setAutoDefault(false);
  FitFontToPlaces(this, labels);

  connect(OKBtn, &QPushButton::clicked, this, &TCellNumbDlg::accept);
  connect(Button1, &QPushButton::clicked, this, &TCellNumbDlg::Button1Click);
  connect(CancelBtn, &QPushButton::clicked, this, &TCellNumbDlg::reject);
}

// Reloads the boxes from the record, so counts typed earlier but never applied are forgotten.
void TCellNumbDlg::FormShow() {
  const TJP& jp = form1_.JP;
  SpinEdit1->setValue(jp.DColCount);
  SpinEdit2->setValue(jp.ColCount);
  SpinEdit3->setValue(jp.DRowCount);
  SpinEdit4->setValue(jp.RowCount);
}

void TCellNumbDlg::Button1Click() {
  // Text still being typed counts, brought into range, as Enter would.
  for (ClampingSpinBox* spin : {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4}) spin->interpretText();

  // The grids take the new shape first; the counts are then read back from
  // them, so record and grids cannot disagree.
  form1_.StringGrid1->SetColCount(SpinEdit1->value());
  // Grids that share an edge get the same count. Boxes of 5, 20, 4 and 15 make StringGrid1 5
  // columns by 15 rows, StringGrid2 20 by 4 and StringGrid3 20 by 15.
  form1_.StringGrid1->SetRowCount(SpinEdit4->value());
  form1_.StringGrid2->SetColCount(SpinEdit2->value());
  form1_.StringGrid2->SetRowCount(SpinEdit3->value());
  form1_.StringGrid3->SetColCount(SpinEdit2->value());
  form1_.StringGrid3->SetRowCount(SpinEdit4->value());

  TJP& jp = form1_.JP;
  jp.RowCount = static_cast<std::uint8_t>(form1_.StringGrid3->RowCount());
  jp.ColCount = static_cast<std::uint8_t>(form1_.StringGrid3->ColCount());
  jp.DRowCount = static_cast<std::uint8_t>(form1_.StringGrid2->RowCount());
  jp.DColCount = static_cast<std::uint8_t>(form1_.StringGrid1->ColCount());
  // Runs after the four assignments because it receives the record alone and has to find the new
  // counts in it.
  ResizePuzzle(jp);

  form1_.ApplyGridSizes();
  form1_.update();
  // A picture of the old shape means nothing for the new one; it is cleared
  // on every apply, also when nothing changed.
  form1_.N3Click();
}

void TCellNumbDlg::accept() {
  // Applies even right after "Применить", so the picture is cleared a second time.
  Button1Click();
  TModalDialog::accept();
}
