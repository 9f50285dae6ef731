// Drawing mode: the mouse paints the picture, one undo step per stroke.
#include <QAction>
#include <QMouseEvent>
#include <algorithm>

#include "ui/EditHistory.h"
#include "ui/MainWindow.h"
#include "ui/StringGrid.h"

void MainWindow::toggleDrawMode() {
  // Qt has toggled the check mark already; a stroke cannot be under way
  // while the menu is open.
  stroke_ = Stroke();
}

bool MainWindow::HandleDrawingEvent(QEvent* e) {
  const QEvent::Type type = e->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
    return false;
  if (!drawModeAction->isChecked() || searching_) return false;
  auto* mouse = static_cast<QMouseEvent*>(e);
  const QPoint cell = pictureGrid->CellAt(mouse->position().toPoint());
  const bool inside =
      cell.x() >= 0 && cell.y() >= 0 && cell.x() < puzzle.ColCount && cell.y() < puzzle.RowCount;

  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
    // A stroke whose release never came (the pointer grabbed elsewhere)
    // ends here.
    if (stroke_.active) {
      stroke_.active = false;
      history->Edit(QStringLiteral("Рисовать"));
    }
    if (!inside) return true;
    const Qt::MouseButton button = mouse->button();
    if (button != Qt::LeftButton && button != Qt::RightButton) return true;
    if (mouse->modifiers() & Qt::ShiftModifier)
      stroke_.value = kUndetermined;
    else if (button == Qt::RightButton)
      stroke_.value = kBackground;
    else
      // Colour 1 until a current colour is chosen (or when the chosen one
      // is no longer in the palette).
      stroke_.value =
          settings.CurrentColor > kBackground && settings.CurrentColor < puzzle.ColorCount
              ? settings.CurrentColor
              : 1;
    DropCheckResult();
    stroke_.active = true;
    stroke_.start = stroke_.last = cell;
    stroke_.axis = Stroke::Axis::None;
    puzzle.Picture[cell.y()][cell.x()] = stroke_.value;
    pictureGrid->update(pictureGrid->CellRect(cell.x(), cell.y()));
    return true;
  }
  if (!stroke_.active) return type != QEvent::MouseMove;
  if (type == QEvent::MouseMove) {
    ExtendStroke(cell);
    return true;
  }
  stroke_.active = false;
  // The cells are painted already: the step is what changed since the last one.
  history->Edit(QStringLiteral("Рисовать"));
  return true;
}

void MainWindow::ExtendStroke(QPoint cell) {
  if (stroke_.axis == Stroke::Axis::None) {
    if (cell == stroke_.start) return;
    // The line the pointer left the first cell along: the row when it moved
    // more across than down.
    const QPoint moved = cell - stroke_.start;
    stroke_.axis =
        std::abs(moved.x()) >= std::abs(moved.y()) ? Stroke::Axis::Row : Stroke::Axis::Column;
  }
  // Keep to the line, and inside the picture.
  if (stroke_.axis == Stroke::Axis::Row)
    cell = QPoint(std::clamp(cell.x(), 0, puzzle.ColCount - 1), stroke_.start.y());
  else
    cell = QPoint(stroke_.start.x(), std::clamp(cell.y(), 0, puzzle.RowCount - 1));
  // Every cell between the last one and this one: a fast pointer skips cells.
  const QPoint step((cell.x() > stroke_.last.x()) - (cell.x() < stroke_.last.x()),
                    (cell.y() > stroke_.last.y()) - (cell.y() < stroke_.last.y()));
  for (QPoint at = stroke_.last; at != cell;) {
    at += step;
    puzzle.Picture[at.y()][at.x()] = stroke_.value;
    pictureGrid->update(pictureGrid->CellRect(at.x(), at.y()));
  }
  stroke_.last = cell;
}
