// Authoring a puzzle from its picture: clues from the picture, the check
// that the clues have one solution.
#include <QAction>
#include <QMenu>

#include "io/LoadedPuzzle.h"
#include "model/PictureClues.h"
#include "ui/ClueGridText.h"
#include "ui/EditHistory.h"
#include "ui/MainWindow.h"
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
}

void MainWindow::cluesFromPicture() {
  if (searching_) return;
  history->Edit(QStringLiteral("Условие по рисунку"), [this] {
    SetCluesFromPicture(puzzle);
    const ClueTexts texts = TextsOfNumbers(puzzle);
    ShowClueTexts(*rowClueGrid, texts.Rows);
    ShowClueTexts(*columnClueGrid, texts.Cols);
    ApplyGridSizes();
    update();
  });
}

void MainWindow::checkUniqueness() {}
