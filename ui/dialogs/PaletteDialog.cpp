#include "ui/dialogs/PaletteDialog.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "ui/ColorPaint.h"
#include "ui/MainWindow.h"
#include "ui/Prompter.h"
#include "ui/StringGrid.h"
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

PaletteDialog::PaletteDialog(MainWindow& mainWindow)
    : ModalDialog(&mainWindow), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("PaletteDialog"));
  setWindowTitle(QStringLiteral("Палитра"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  paletteGrid = new StringGrid(this);
  paletteGrid->setObjectName(QStringLiteral("paletteGrid"));
  paletteGrid->move(8, 8);
  paletteGrid->SetDefaultColWidth(kCellSide);
  paletteGrid->SetDefaultRowHeight(kCellSide);
  paletteGrid->SetGridLineWidth(kLineWidth);
  // Out of the Tab order and never focused, so no selection mark is drawn.
  paletteGrid->setFocusPolicy(Qt::NoFocus);
  paletteGrid->SetDrawCell(
      [this](QPainter& p, int c, int r, const QRect& rect) { DrawPaletteCell(p, c, r, rect); });
  paletteGrid->SetSelectCell([this](int c, int r) { return SelectPaletteCell(c, r); });

  okButton = new QPushButton(QStringLiteral("ОК"), this);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->resize(75, kButtonHeight);
  okButton->setDefault(true);
  cancelButton = new QPushButton(QStringLiteral("Отмена"), this);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  cancelButton->resize(75, kButtonHeight);
  cancelButton->setAutoDefault(false);
  FitFontToPlaces(this, {});
  connect(okButton, &QPushButton::clicked, this, &PaletteDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &PaletteDialog::reject);

  resize(kOuterWidth - kFrameWidth, 100);
}

void PaletteDialog::FillControls() {
  const int count = mainWindow_.puzzle.ColorCount;
  const int cols = std::min(count, kPaletteColumns);
  const int rows = (count + kPaletteColumns - 1) / kPaletteColumns;
  paletteGrid->SetColCount(cols);
  paletteGrid->SetRowCount(rows);
  const int gridWidth = cols * kCellSide + (cols + 1) * kLineWidth;
  const int gridHeight = rows * kCellSide + (rows + 1) * kLineWidth;
  paletteGrid->resize(gridWidth, gridHeight);
  const int outerHeight = gridHeight + kButtonHeight + kHeightBesidesGridAndButton;
  resize(kOuterWidth - kFrameWidth, outerHeight - kFrameHeight);

  const bool picking = mainWindow_.settings.ColorMode;
  okButton->setVisible(!picking);
  cancelButton->setVisible(!picking);
  paletteGrid->update();
}

void PaletteDialog::DrawPaletteCell(QPainter& painter, int col, int row, const QRect& rect) {
  const int index = row * kPaletteColumns + col;
  if (index >= static_cast<int>(mainWindow_.puzzle.Palette.size())) return;
  // A colour without a value is drawn the way the main grids draw it, so the
  // user recognises it; the black outline sets every cell apart.
  FillWithColorValue(painter, rect, mainWindow_.puzzle.Palette[index]);
  painter.save();
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

bool PaletteDialog::SelectPaletteCell(int col, int row) {
  const int index = row * kPaletteColumns + col;
  // The background is fixed, and it cannot be assigned to clues.
  if (index == kBackground) return false;
  if (mainWindow_.settings.ColorMode) {
    mainWindow_.settings.CurrentColor = static_cast<std::uint8_t>(index);
    done(Accepted);
  } else {
    EditPaletteEntry(index);
  }
  return false;
}

void PaletteDialog::EditPaletteEntry(int index) {
  Puzzle& puzzle = mainWindow_.puzzle;
  const std::optional<RgbColor> chosen = mainWindow_.prompter.ChooseColor();
  if (!chosen) return;
  // Two colours of one value could not be told apart in the picture, so the
  // value must be new among the colours in use, the background included.
  const auto inUse = puzzle.Palette.begin() + puzzle.ColorCount;
  if (std::find(puzzle.Palette.begin(), inUse, *chosen) != inUse) {
    mainWindow_.prompter.ShowMessage(QStringLiteral("Данный цвет уже присутствует в палитре"));
    return;
  }
  puzzle.Palette[index] = *chosen;
  paletteGrid->update();
  mainWindow_.rowClueGrid->update();
  mainWindow_.columnClueGrid->update();
  mainWindow_.pictureGrid->RedrawLater();
}

void PaletteDialog::keyPressEvent(QKeyEvent* event) {
  // The picker has no Cancel button, so Esc does nothing there: a pick or
  // the close box ends it.
  if (event->key() == Qt::Key_Escape && mainWindow_.settings.ColorMode) {
    event->accept();
    return;
  }
  ModalDialog::keyPressEvent(event);
}

void PaletteDialog::resizeEvent(QResizeEvent* event) {
  ModalDialog::resizeEvent(event);
  KeepButtonsAtBottom();
}

void PaletteDialog::KeepButtonsAtBottom() {
  const int top = height() - kButtonBottomGap - kButtonHeight;
  okButton->move(26, top);
  cancelButton->move(111, top);
}
