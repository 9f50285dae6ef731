/*
 * Asks how many cells and colours an imported image is to become. SetImageSize stores the pixel
 * size and fills both side boxes with a proposal; after that, a change in one box recomputes the
 * other from the stored size. Whichever method writes a side box blocks that box's signals first,
 * so the two boxes never drive each other in a loop. Until SetImageSize has run, the stored size
 * is 1 x 1 and the sides follow a square.
 */
#include "ui/dialogs/ImageImportDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "model/ImageReduction.h"
#include "ui/dialogs/ClampingSpinBox.h"
#include "ui/dialogs/DialogLayout.h"

namespace {
constexpr int kMaxImportColors = 32;

ClampingSpinBox* CountBox(QWidget* parent, const char* name, int top, int low, int high) {
  auto* spin = Place(new ClampingSpinBox(parent), name, 176, top, 57, 22);
  spin->setRange(low, high);
  return spin;
}
}  // namespace

ImageImportDialog::ImageImportDialog(QWidget* parent) : ModalDialog(parent) {
  setObjectName(QStringLiteral("ImageImportDialog"));
  setWindowTitle(QStringLiteral("Импорт рисунка"));
  setFixedSize(250, 166);
  imageSizeLabel = Place(new QLabel(this), "imageSizeLabel", 8, 8, 234, 16);
  QList<QWidget*> labels{
      imageSizeLabel,
      Place(new QLabel(QStringLiteral("Клеток по горизонтали:"), this), "colsLabel", 8, 34, 164,
            16),
      Place(new QLabel(QStringLiteral("Клеток по вертикали:"), this), "rowsLabel", 8, 62, 164, 16),
      Place(new QLabel(QStringLiteral("Цветов вместе с фоном:"), this), "colorCountLabel", 8, 90,
            164, 16),
      Place(new QLabel(QStringLiteral("Фоном станет самый светлый цвет."), this), "backgroundLabel",
            8, 112, 234, 16)};
  colsSpin = CountBox(this, "colsSpin", 32, 1, kMaxCount);
  rowsSpin = CountBox(this, "rowsSpin", 60, 1, kMaxCount);
  // The lower bound of 2 leaves room for the background and one colour to draw with.
  colorCountSpin = CountBox(this, "colorCountSpin", 88, 2, kMaxImportColors);
  colorCountSpin->setValue(4);
  okButton = Place(new QPushButton(QStringLiteral("OK"), this), "okButton", 44, 134, 75, 25);
  okButton->setDefault(true);
  cancelButton =
      Place(new QPushButton(QStringLiteral("Отмена"), this), "cancelButton", 130, 134, 75, 25);
  cancelButton->setAutoDefault(false);
  FitFontToPlaces(this, labels);

  // Connected once both boxes exist and have their ranges, because each slot writes to the other
  // box.
  connect(colsSpin, &QSpinBox::valueChanged, this, &ImageImportDialog::FollowCols);
  connect(rowsSpin, &QSpinBox::valueChanged, this, &ImageImportDialog::FollowRows);
  connect(okButton, &QPushButton::clicked, this, &ImageImportDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &ImageImportDialog::reject);
}

void ImageImportDialog::SetImageSize(QSize pixels) {
  image_ = pixels;
  imageSizeLabel->setText(
      QStringLiteral("Изображение: %1 x %2 точек").arg(pixels.width()).arg(pixels.height()));
  const GridSize proposed = ProposedGridSize(pixels.width(), pixels.height());
  // Both blockers last to the end of the method. Without them, setting the columns would run
  // FollowCols and setting the rows would run FollowRows, which could replace the proposed columns
  // with a recomputed count.
  const QSignalBlocker blockCols(colsSpin), blockRows(rowsSpin);
  colsSpin->setValue(proposed.Cols);
  rowsSpin->setValue(proposed.Rows);
}

void ImageImportDialog::FollowCols(int cols) {
  const QSignalBlocker block(rowsSpin);
  // Passes the count, the image side it belongs to and the side to derive: for a 200 x 100 image,
  // 40 columns give FollowingCount(40, 200, 100). FollowRows swaps the two sides.
  rowsSpin->setValue(FollowingCount(cols, image_.width(), image_.height()));
}

void ImageImportDialog::FollowRows(int rows) {
  const QSignalBlocker block(colsSpin);
  colsSpin->setValue(FollowingCount(rows, image_.height(), image_.width()));
}

void ImageImportDialog::accept() {
  // Interpreting a side box can still emit valueChanged and so update the other side, hence this
  // comes before the dialog closes.
  for (ClampingSpinBox* spin : {colsSpin, rowsSpin, colorCountSpin}) spin->interpretText();
  ModalDialog::accept();
}
