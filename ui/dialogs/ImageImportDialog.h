#pragma once
#include <QSize>

#include "ui/dialogs/ModalDialog.h"

class ClampingSpinBox;
class QLabel;
class QPushButton;

// "Импорт рисунка…": the puzzle size for an image and the number of colours.
// The two sides follow each other so that the grid keeps the image's aspect
// ratio; the colour count keeps its last value through the run.
class ImageImportDialog : public ModalDialog {
  Q_OBJECT
 public:
  explicit ImageImportDialog(QWidget* parent);

  // The image the sides follow, in pixels; proposes its grid.
  void SetImageSize(QSize pixels);
  // Typed text still being edited counts, brought into range.
  void accept() override;

  QLabel* imageSizeLabel;
  ClampingSpinBox* colsSpin;        // cells across, 1..127
  ClampingSpinBox* rowsSpin;        // cells down, 1..127
  ClampingSpinBox* colorCountSpin;  // colours, background included, 2..32
  QPushButton* okButton;
  QPushButton* cancelButton;

 private:
  void FollowCols(int cols);
  void FollowRows(int rows);
  QSize image_{1, 1};
};
