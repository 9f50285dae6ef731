/*
 * Edits the four counts that shape a puzzle: the depths of the two clue grids and the picture's
 * columns and rows. FillControls loads them from the puzzle, and apply carries them back in a
 * fixed order: boxes, grids, puzzle record, layout, cleared picture. The picture shares its rows
 * with the row clues and its columns with the column clues, so those two counts each go to two
 * grids. "OK" is apply followed by closing; "Отмена" does not take back what was applied earlier.
 */
#include "ui/dialogs/GridSizeDialog.h"

#include <QLabel>
#include <QPushButton>

#include "ui/MainWindow.h"
#include "ui/StringGrid.h"
#include "ui/dialogs/ClampingSpinBox.h"
#include "ui/dialogs/DialogLayout.h"

namespace {
constexpr QSize kClientSize(267, 171);

ClampingSpinBox* CountBox(QWidget* parent, const char* name, int top) {
  auto* spin = Place(new ClampingSpinBox(parent), name, 208, top, 49, 22);
  // Starting at 1 keeps every grid from becoming empty: a cleared box or a text that is no number
  // counts as 1.
  spin->setRange(1, kMaxCount);
  return spin;
}
}  // namespace

GridSizeDialog::GridSizeDialog(MainWindow& mainWindow)
    : ModalDialog(&mainWindow), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("GridSizeDialog"));
  setWindowTitle(QStringLiteral("Количество клеток"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);

  // Gathered in a list because FitFontToPlaces measures them at the end of the constructor.
  QList<QWidget*> labels{
      Place(new QLabel(QStringLiteral("По горизонтали :"), this), "horizontalLabel", 16, 8, 94, 15),
      Place(new QLabel(QStringLiteral("фиксированных :"), this), "rowClueDepthLabel", 112, 8, 94,
            15),
      Place(new QLabel(QStringLiteral("активных :"), this), "columnCountLabel", 144, 32, 62, 15),
      Place(new QLabel(QStringLiteral("По вертикали :"), this), "verticalLabel", 16, 64, 94, 15),
      Place(new QLabel(QStringLiteral("фиксированных :"), this), "columnClueDepthLabel", 112, 64,
            94, 15),
      Place(new QLabel(QStringLiteral("активных :"), this), "rowCountLabel", 144, 88, 62, 15)};
  rowClueDepthSpin = CountBox(this, "rowClueDepthSpin", 8);
  columnCountSpin = CountBox(this, "columnCountSpin", 32);
  columnClueDepthSpin = CountBox(this, "columnClueDepthSpin", 64);
  rowCountSpin = CountBox(this, "rowCountSpin", 88);

  okButton = Place(new QPushButton(QStringLiteral("OK"), this), "okButton", 16, 136, 75, 25);
  okButton->setDefault(true);
  applyButton =
      Place(new QPushButton(QStringLiteral("Применить"), this), "applyButton", 96, 136, 75, 25);
  // Enter goes to "OK" even while this button has the focus.
  applyButton->setAutoDefault(false);
  cancelButton =
      Place(new QPushButton(QStringLiteral("Отмена"), this), "cancelButton", 176, 136, 75, 25);
  cancelButton->setAutoDefault(false);
  FitFontToPlaces(this, labels);

  connect(okButton, &QPushButton::clicked, this, &GridSizeDialog::accept);
  connect(applyButton, &QPushButton::clicked, this, &GridSizeDialog::apply);
  connect(cancelButton, &QPushButton::clicked, this, &GridSizeDialog::reject);
}

void GridSizeDialog::FillControls() {
  const Puzzle& puzzle = mainWindow_.puzzle;
  rowClueDepthSpin->setValue(puzzle.RowClueDepth);
  columnCountSpin->setValue(puzzle.ColCount);
  columnClueDepthSpin->setValue(puzzle.ColumnClueDepth);
  rowCountSpin->setValue(puzzle.RowCount);
}

void GridSizeDialog::apply() {
  // Text still being typed counts, brought into range, as Enter would.
  for (ClampingSpinBox* spin :
       {rowClueDepthSpin, columnCountSpin, columnClueDepthSpin, rowCountSpin})
    spin->interpretText();

  // The grids take the new shape first; the counts are then read back from
  // them, so record and grids cannot disagree.
  mainWindow_.rowClueGrid->SetColCount(rowClueDepthSpin->value());
  // With depths 5 and 4, 20 columns and 10 rows, the row clues become 5 x 10, the column clues 20
  // x 4 and the picture 20 x 10, columns first.
  mainWindow_.rowClueGrid->SetRowCount(rowCountSpin->value());
  mainWindow_.columnClueGrid->SetColCount(columnCountSpin->value());
  mainWindow_.columnClueGrid->SetRowCount(columnClueDepthSpin->value());
  mainWindow_.pictureGrid->SetColCount(columnCountSpin->value());
  mainWindow_.pictureGrid->SetRowCount(rowCountSpin->value());

  Puzzle& puzzle = mainWindow_.puzzle;
  // The picture supplies both of its counts and each clue grid just its depth, since its other
  // side was set from the same box as the picture's.
  puzzle.RowCount = static_cast<std::uint8_t>(mainWindow_.pictureGrid->RowCount());
  puzzle.ColCount = static_cast<std::uint8_t>(mainWindow_.pictureGrid->ColCount());
  puzzle.ColumnClueDepth = static_cast<std::uint8_t>(mainWindow_.columnClueGrid->RowCount());
  puzzle.RowClueDepth = static_cast<std::uint8_t>(mainWindow_.rowClueGrid->ColCount());
  // Is given nothing but the record, so the four new counts must already be in it.
  ResizePuzzle(puzzle);

  // Takes no sizes as arguments, so it has to wait until the counts are stored; update() then asks
  // for a repaint of the window.
  mainWindow_.ApplyGridSizes();
  mainWindow_.update();
  // A picture of the old shape means nothing for the new one; it is cleared
  // on every apply, also when nothing changed.
  mainWindow_.clearPicture();
}

void GridSizeDialog::accept() {
  apply();
  ModalDialog::accept();
}
