// Authoring a puzzle from its picture: clues from the picture, the check
// that the clues have one solution.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <string>
#include <vector>

#include "cli/SolveFile.h"
#include "io/LoadedPuzzle.h"
#include "model/PictureClues.h"
#include "ui/ClueGridText.h"
#include "ui/EditHistory.h"
#include "ui/MainWindow.h"
#include "ui/Prompter.h"
#include "ui/StringGrid.h"

void MainWindow::BuildAuthoringActions(QMenu* menu) {
  authoringSeparator = menu->addSeparator();
  authoringSeparator->setObjectName(QStringLiteral("authoringSeparator"));
  cluesFromPictureAction = menu->addAction(QStringLiteral("&Условие по рисунку"));
  cluesFromPictureAction->setObjectName(QStringLiteral("cluesFromPictureAction"));
  connect(cluesFromPictureAction, &QAction::triggered, this, &MainWindow::cluesFromPicture);
  checkUniquenessAction = menu->addAction(QStringLiteral("Проверить о&днозначность"));
  checkUniquenessAction->setObjectName(QStringLiteral("checkUniquenessAction"));
  connect(checkUniquenessAction, &QAction::triggered, this, &MainWindow::checkUniqueness);
  drawModeAction = menu->addAction(QStringLiteral("Ри&совать"));
  drawModeAction->setObjectName(QStringLiteral("drawModeAction"));
  drawModeAction->setCheckable(true);
  connect(drawModeAction, &QAction::triggered, this, &MainWindow::toggleDrawMode);
}

void MainWindow::cluesFromPicture() {
  if (searching_) return;
  history->Edit(QStringLiteral("Условие по рисунку"), [this] {
    SetCluesFromPicture(puzzle);
    ShowDerivedClues();
  });
}

void MainWindow::ShowDerivedClues() {
  const ClueTexts texts = TextsOfNumbers(puzzle);
  ShowClueTexts(*rowClueGrid, texts.Rows);
  ShowClueTexts(*columnClueGrid, texts.Cols);
  ApplyGridSizes();
  update();
}

namespace {

// The clue texts of a grid as a reader gives them, texts[row][col] in grid
// order, for the build to read back as it reads the grids.
std::vector<std::vector<std::string>> GridTexts(const StringGrid& grid) {
  std::vector<std::vector<std::string>> texts(grid.RowCount());
  for (int row = 0; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col)
      texts[row].push_back(grid.Cell(col, row).toStdString());
  return texts;
}

// The one message the check ends with.
QString CheckResultMessage(const SolveReport& report) {
  switch (report.Status) {
    case SolveStatus::Solved:
    case SolveStatus::Unique:
      return QStringLiteral("Решение единственное");
    case SolveStatus::Multiple:
      return QStringLiteral("Решений несколько");
    case SolveStatus::None:
      return QStringLiteral("Решений нет");
    case SolveStatus::Conflict:
      return QStringLiteral("Решений нет: %1 %2, отрезок %3")
          .arg(report.ConflictIsRow ? QStringLiteral("строка") : QStringLiteral("столбец"))
          .arg(report.ConflictLine)
          .arg(report.ConflictClue);
    default:
      // Clues the build refuses: its own message says why.
      return QString::fromStdString(report.Message);
  }
}

}  // namespace

void MainWindow::checkUniqueness() {
  if (searching_) return;
  DropCheckResult();
  // The puzzle on screen as a file would give it; the build works on a copy,
  // so the clues and the picture stay as they are.
  LoadedPuzzle shown;
  shown.puzzle = puzzle;
  shown.Texts.Rows = GridTexts(*rowClueGrid);
  shown.Texts.Cols = GridTexts(*columnClueGrid);
  SolveOptions options;
  options.Check = true;
  options.Algorithm = settings;
  CollectingListener solutions;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const SolveReport report = SolveLoadedPuzzle(std::string(), shown, options, solutions);
  QApplication::restoreOverrideCursor();
  if (report.Status == SolveStatus::Multiple && solutions.Solutions.size() == 2) {
    checkedPicture_ = solutions.Solutions[0];
    differingCells_ = report.DifferingCells;
    pictureGrid->RedrawLater();
  }
  prompter.ShowMessage(CheckResultMessage(report));
}

void MainWindow::DropCheckResult() {
  if (checkedPicture_.empty() && differingCells_.empty()) return;
  checkedPicture_.clear();
  differingCells_.clear();
  pictureGrid->RedrawLater();
}
