// The puzzle on paper and as a picture file: "Экспорт рисунка…".
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSpinBox>

#include "solver/SolverMessages.h"
#include "ui/ClueGridText.h"
#include "ui/MainWindow.h"
#include "ui/Prompter.h"
#include "ui/PuzzleSheet.h"
#include "ui/dialogs/SheetOptionsDialog.h"

namespace {

// The puzzle with the clue texts on screen taken in, as a save takes them;
// nothing when a text is not a clue (the user is told which).
std::optional<Puzzle> PuzzleWithShownClues(MainWindow& form) {
  // Clue texts are read into a copy, so the form's own puzzle stays as it was even when reading
  // stops at a bad text.
  Puzzle copy = form.puzzle;
  if (const auto fault = ReadClueTexts(copy, ClueGridText(*form.rowClueGrid),
                                       ClueGridText(*form.columnClueGrid))) {
    form.prompter.ShowMessage(
        QString::fromStdString(BadClueTextMessage(fault->InRowClues, fault->Line, fault->Cell)));
    return std::nullopt;
  }
  return copy;
}

}  // namespace

void MainWindow::exportPicture() {
  if (!sheetOptionsDialog) return;
  Prompter::FileRequest request;
  request.title = QStringLiteral("Экспорт рисунка");
  request.filters = {QStringLiteral("PNG (*.png)"), QStringLiteral("SVG (*.svg)")};
  request.defaultSuffix = QStringLiteral("png");
  request.initialDir = openDialogFolder;
  QString path = prompter.GetSaveFileName(request);
  if (path.isEmpty()) return;
  // Taken before ".png" is appended, so a bare name has an empty suffix here and goes down the PNG
  // branch. Lower-casing lets "a.SVG" count as SVG, while "sheet.v2" has the suffix "v2" and is
  // refused.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix.isEmpty()) path += QStringLiteral(".png");
  const bool svg = suffix == QLatin1String("svg");
  if (!svg && !suffix.isEmpty() && suffix != QLatin1String("png")) {
    prompter.ShowMessage(QStringLiteral("Рисунок сохраняется только в PNG или SVG"));
    return;
  }
  // Printing uses the same dialog with another label and the cell size locked, so both are set
  // again before it is shown.
  sheetOptionsDialog->solutionCheck->setText(QStringLiteral("С решением"));
  sheetOptionsDialog->cellSizeSpin->setEnabled(true);
  if (sheetOptionsDialog->ShowModal() != QDialog::Accepted) return;
  // A bad clue ends the export here, before the file is opened, so an existing file keeps its
  // content.
  const std::optional<Puzzle> shown = PuzzleWithShownClues(*this);
  if (!shown) return;
  const PuzzleSheet sheet = LayOutSheet(*shown, sheetOptionsDialog->cellSizeSpin->value(),
                                        sheetOptionsDialog->solutionCheck->isChecked());
  bool written = false;
  if (svg) {
    QFile file(path);
    const QByteArray bytes = SvgOfSheet(sheet).toUtf8();
    // The byte count is compared with the UTF-8 size, not the number of characters. The flush
    // pushes buffered data out now, so that a write error still counts in the result.
    written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              file.write(bytes) == bytes.size() && file.flush();
  } else {
    // A new QImage holds undefined pixels, and the sheet has no cells in its top left corner, so
    // the fill is what makes that corner white.
    QImage image(sheet.width, sheet.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintSheet(painter, sheet);
    painter.end();
    written = image.save(path, "PNG");
  }
  if (!written) prompter.ShowMessage(QStringLiteral("Не удалось записать файл ") + path);
}

void MainWindow::printPuzzle() {
  if (!sheetOptionsDialog) return;
  sheetOptionsDialog->solutionCheck->setText(QStringLiteral("Решение на второй странице"));
  sheetOptionsDialog->cellSizeSpin->setEnabled(false);  // the page decides
  const int answer = sheetOptionsDialog->ShowModal();
  // Unlocked before the answer is looked at, so a cancelled dialog does not keep the field
  // disabled.
  sheetOptionsDialog->cellSizeSpin->setEnabled(true);
  if (answer != QDialog::Accepted) return;
  const std::optional<Puzzle> shown = PuzzleWithShownClues(*this);
  if (!shown) return;
  QPrinter printer(QPrinter::HighResolution);
  if (!prompter.SetUpPrinter(printer)) return;
  QPainter painter;
  if (!painter.begin(&printer)) {
    prompter.ShowMessage(QStringLiteral("Не удалось начать печать"));
    return;
  }
  // Laid out at a cell size the page holds, then scaled to the page.
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const bool withSolution = sheetOptionsDialog->solutionCheck->isChecked();
  // The first pass lays out the empty puzzle, the second the solved one. Beginning the painter
  // already opened the first page, so only the second pass asks for a new one.
  for (bool solutionPage : {false, true}) {
    if (solutionPage && !withSolution) break;
    if (solutionPage) printer.newPage();
    const PuzzleSheet sheet = LayOutSheet(*shown, 20, solutionPage);
    // The smaller ratio fits both directions and keeps the cells square. A sheet of 501 by 601 on
    // a page of 4700 by 6600 gives 9.38 across and 10.98 down, so 9.38 is used.
    const double scale =
        std::min(double(page.width()) / sheet.width, double(page.height()) / sheet.height);
    // Scaling multiplies into the current transform; without the save and restore the second page
    // would be scaled twice.
    painter.save();
    painter.scale(scale, scale);
    PaintSheet(painter, sheet);
    painter.restore();
  }
  painter.end();
}
