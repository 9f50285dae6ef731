// Undo and redo of every edit of the puzzle, and what a step holds.
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "ui/EditHistory.h"
#include "ui/MainWindow.h"
#include "ui/PuzzleSnapshot.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"

namespace {

// One number for a clue cell of either grid, so that typing into the same
// cell makes one step.
int ClueCellKey(bool rowClues, int col, int row) {
  // Bit 20 tells the grids apart, the row sits in bits 10 to 19 and the column in bits 0 to 9:
  // column 3, row 2 gives 2051 in the row clues and 1050627 in the column clues. Keys stay
  // distinct only while both numbers are below 1024.
  return (rowClues ? 0 : 1 << 20) | (row << 10) | col;
}

// "Отменить: Новый" while there is a step to undo, "Отменить" otherwise.
void FollowStepText(QAction* action, const QString& verb, const QString& stepText) {
  action->setText(stepText.isEmpty() ? verb : verb + QStringLiteral(": ") + stepText);
}

}  // namespace

void MainWindow::BuildHistory() {
  history = new EditHistory([this] { return TakeSnapshot(); },
                            [this](const PuzzleSnapshot& snapshot, bool withFilePath) {
                              ApplySnapshot(snapshot, withFilePath);
                            },
                            this);
  QUndoStack& stack = history->Stack();

  // BuildMenu and BuildControls must have run: the menu is reached through pictureMenu, and the
  // clue grids are connected further down.
  QMenu* menu = pictureMenu->menu();
  undoSeparator = menu->addSeparator();
  undoSeparator->setObjectName(QStringLiteral("undoSeparator"));
  // The mnemonics of undo and redo are inner letters, since "Очистить" and "Построить" in this
  // menu already take the first ones.
  undoAction = menu->addAction(QStringLiteral("Отм&енить"));
  undoAction->setObjectName(QStringLiteral("undoAction"));
  undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  // A new stack is empty and signals canUndoChanged only on a change, so both actions have to
  // start disabled by hand.
  undoAction->setEnabled(false);
  redoAction = menu->addAction(QStringLiteral("Повто&рить"));
  redoAction->setObjectName(QStringLiteral("redoAction"));
  redoAction->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  redoAction->setEnabled(false);
  connect(undoAction, &QAction::triggered, &stack, &QUndoStack::undo);
  connect(redoAction, &QAction::triggered, &stack, &QUndoStack::redo);
  connect(&stack, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
  connect(&stack, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
  connect(&stack, &QUndoStack::undoTextChanged, undoAction, [this](const QString& text) {
    FollowStepText(undoAction, QStringLiteral("Отм&енить"), text);
  });
  connect(&stack, &QUndoStack::redoTextChanged, redoAction, [this](const QString& text) {
    FollowStepText(redoAction, QStringLiteral("Повто&рить"), text);
  });

  // A check's result belongs to the puzzle it checked.
  connect(&stack, &QUndoStack::indexChanged, this, [this] { DropCheckResult(); });

  connect(rowClueGrid, &StringGrid::CellEdited, this, [this](int col, int row) {
    history->RecordTyping(QStringLiteral("Ввод числа"), ClueCellKey(true, col, row));
  });
  connect(columnClueGrid, &StringGrid::CellEdited, this, [this](int col, int row) {
    history->RecordTyping(QStringLiteral("Ввод числа"), ClueCellKey(false, col, row));
  });
}

PuzzleSnapshot MainWindow::TakeSnapshot() const {
  return {puzzle, rowClueGrid->AllTexts(), columnClueGrid->AllTexts(), settings.CellSize,
          filePath_};
}

void MainWindow::ApplySnapshot(const PuzzleSnapshot& snapshot, bool withFilePath) {
  puzzle = snapshot.puzzle;
  rowClueGrid->SetAllTexts(snapshot.rowClueTexts);
  columnClueGrid->SetAllTexts(snapshot.columnClueTexts);
  settings.CellSize = snapshot.cellSize;
  // Without the flag the window keeps its current path, though the snapshot carries one.
  if (withFilePath) SetFilePath(snapshot.filePath);
  // Takes the row and column counts from puzzle and the cell side from settings, so it must come
  // after both are restored.
  ApplyGridSizes();
  update();
  pictureGrid->RedrawLater();
  // The colour swatch is painted from puzzle.Palette, which the snapshot has just replaced.
  statusPanels->update();
}
