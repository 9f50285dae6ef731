// A puzzle from an image: "Импорт рисунка…".
#include <QAction>

#include "model/ImageReduction.h"
#include "ui/EditHistory.h"
#include "ui/ImageImport.h"
#include "ui/MainWindow.h"
#include "ui/Prompter.h"
#include "ui/dialogs/ClampingSpinBox.h"
#include "ui/dialogs/ImageImportDialog.h"

void MainWindow::importPicture() {
  if (!imageImportDialog || searching_) return;
  Prompter::FileRequest request;
  request.title = QStringLiteral("Импорт рисунка");
  // Qt file dialogs match patterns case-sensitively.
  request.filters = {QStringLiteral("Изображения (*.png *.jpg *.jpeg *.bmp *.gif *.PNG *.JPG "
                                    "*.JPEG *.BMP *.GIF)"),
                     QStringLiteral("Все файлы (*)")};
  request.initialDir = openDialogFolder;
  const QString path = prompter.GetOpenFileName(request);
  if (path.isEmpty()) return;
  const ImportImage read = ReadImportImage(path);
  if (read.image.isNull()) {
    prompter.ShowMessage(read.error);
    return;
  }
  imageImportDialog->SetImageSize(read.image.size());
  if (imageImportDialog->ShowModal() != QDialog::Accepted) return;
  const int rows = imageImportDialog->rowsSpin->value();
  const int cols = imageImportDialog->colsSpin->value();
  const ReducedPicture reduced = ReduceColors(CellColors(PixelsOf(read.image), rows, cols), rows,
                                              cols, imageImportDialog->colorCountSpin->value());
  // A new puzzle, not the file's: it goes unnamed, and undo brings back the
  // puzzle before it, name and all.
  history->Edit(QStringLiteral("Импорт рисунка"), [&] {
    TakeReducedPicture(puzzle, reduced);
    ShowDerivedClues();
    SetFilePath(QString());
  });
}
