#include "ui/dialogs/TForm5.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "ui/ColorPaint.h"
#include "ui/TForm1.h"
#include "ui/TPrompter.h"
#include "ui/TStringGrid.h"
#include "ui/dialogs/DialogLayout.h"

namespace {
constexpr int kPaletteColumns = 8;
constexpr int kCellSide = 20;
constexpr int kLineWidth = 1;
constexpr int kOuterWidth = 220;
constexpr int kButtonHeight = 25;
// Outer window height beyond the grid and the button.
constexpr int kHeightBesidesGridAndButton = 55;
// The buttons' distance from the bottom edge of the client area.
constexpr int kButtonBottomGap = 8;
}  // namespace

TForm5::TForm5(TForm1& form1) : TModalDialog(&form1), form1_(form1) {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("Палитра"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  StringGrid1 = new TStringGrid(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->move(8, 8);
  StringGrid1->SetDefaultColWidth(kCellSide);
  StringGrid1->SetDefaultRowHeight(kCellSide);
  StringGrid1->SetGridLineWidth(kLineWidth);
  // Out of the Tab order and never focused, so no selection mark is drawn.
  StringGrid1->setFocusPolicy(Qt::NoFocus);
  StringGrid1->SetDrawCell([this](QPainter& p, int c, int r, const QRect& rect) {
    StringGrid1DrawCell(p, c, r, rect);
  });
  StringGrid1->SetSelectCell([this](int c, int r) { return StringGrid1SelectCell(c, r); });

  OKButton = new QPushButton(QStringLiteral("ОК"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->resize(75, kButtonHeight);
  OKButton->setDefault(true);
  CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  CancelButton->resize(75, kButtonHeight);
  CancelButton->setAutoDefault(false);
  FitFontToPlaces(this, {});
  connect(OKButton, &QPushButton::clicked, this, &TForm5::accept);
  connect(CancelButton, &QPushButton::clicked, this, &TForm5::reject);

  resize(kOuterWidth - kFrameWidth, 100);
}

void TForm5::FormShow() {
  const int count = form1_.JP.ColorCount;
  const int cols = std::min(count, kPaletteColumns);
  const int rows = (count + kPaletteColumns - 1) / kPaletteColumns;
  StringGrid1->SetColCount(cols);
  StringGrid1->SetRowCount(rows);
  const int gridWidth = cols * kCellSide + (cols + 1) * kLineWidth;
  const int gridHeight = rows * kCellSide + (rows + 1) * kLineWidth;
  StringGrid1->resize(gridWidth, gridHeight);
  const int outerHeight = gridHeight + kButtonHeight + kHeightBesidesGridAndButton;
  resize(kOuterWidth - kFrameWidth, outerHeight - kFrameHeight);

  const bool picking = form1_.Settings.ColorMode;
  OKButton->setVisible(!picking);
  CancelButton->setVisible(!picking);
  StringGrid1->update();
}

void TForm5::StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  const int index = row * kPaletteColumns + col;
  if (index >= static_cast<int>(form1_.JP.Palette.size())) return;
  // A colour without a value is drawn the way the main grids draw it, so the
  // user recognises it; the black outline sets every cell apart.
  FillWithColorValue(painter, rect, form1_.JP.Palette[index]);
  painter.save();
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

bool TForm5::StringGrid1SelectCell(int col, int row) {
  const int index = row * kPaletteColumns + col;
  // The background is fixed, and it cannot be assigned to clues.
  if (index == kBackground) return false;
  if (form1_.Settings.ColorMode) {
    form1_.Settings.CurrentColor = static_cast<std::uint8_t>(index);
    done(Accepted);
  } else {
    EditPaletteEntry(index);
  }
  return false;
}

void TForm5::EditPaletteEntry(int index) {
  TJP& jp = form1_.JP;
  const std::optional<TColor> chosen = form1_.Prompter.ChooseColor();
  if (!chosen) return;
  // Two colours of one value could not be told apart in the picture, so the
  // value must be new among the colours in use, the background included.
  const auto inUse = jp.Palette.begin() + jp.ColorCount;
  if (std::find(jp.Palette.begin(), inUse, *chosen) != inUse) {
    form1_.Prompter.ShowMessage(QStringLiteral("Данный цвет уже присутствует в палитре"));
    return;
  }
  jp.Palette[index] = *chosen;
  StringGrid1->update();
  form1_.StringGrid1->update();
  form1_.StringGrid2->update();
  form1_.StringGrid3->update();
}

void TForm5::keyPressEvent(QKeyEvent* event) {
  // The picker has no Cancel button, so Esc does nothing there: a pick or
  // the close box ends it.
  if (event->key() == Qt::Key_Escape && form1_.Settings.ColorMode) {
    event->accept();
    return;
  }
  TModalDialog::keyPressEvent(event);
}

void TForm5::resizeEvent(QResizeEvent* event) {
  TModalDialog::resizeEvent(event);
  KeepButtonsAtBottom();
}

void TForm5::KeepButtonsAtBottom() {
  const int top = height() - kButtonBottomGap - kButtonHeight;
  OKButton->move(26, top);
  CancelButton->move(111, top);
}
