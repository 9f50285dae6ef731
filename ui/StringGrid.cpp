#include "ui/StringGrid.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <utility>

namespace {
// A key that types a character into a cell. Keys with Ctrl or Alt carry a
// control character or belong to the window's shortcuts (Ctrl+Z).
bool IsTyping(const QKeyEvent& key) {
  const QString typed = key.text();
  return !typed.isEmpty() && typed.at(0).isPrint() &&
         !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
}  // namespace

StringGrid::StringGrid(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void StringGrid::SetColCount(int cols) {
  colCount_ = std::max(1, cols);
  ShapeChanged();
}

void StringGrid::SetRowCount(int rows) {
  rowCount_ = std::max(1, rows);
  ShapeChanged();
}

void StringGrid::SetDefaultColWidth(int width) {
  colWidth_ = std::max(0, width);
  update();
}

void StringGrid::SetDefaultRowHeight(int height) {
  rowHeight_ = std::max(0, height);
  update();
}

void StringGrid::SetGridLineWidth(int width) {
  lineWidth_ = std::max(0, width);
  update();
}

void StringGrid::SetGridLineColor(const QColor& colour) {
  lineColor_ = colour;
  update();
}

void StringGrid::SetMajorLines(int everyCols, int everyRows, const QColor& colour) {
  majorColsEvery_ = std::max(0, everyCols);
  majorRowsEvery_ = std::max(0, everyRows);
  majorLineColor_ = colour;
  update();
}

void StringGrid::SetColor(const QColor& colour) {
  background_ = colour;
  update();
}

QString StringGrid::Cell(int col, int row) const { return texts_.value({col, row}); }

void StringGrid::SetCell(int col, int row, const QString& text) {
  // Emptying an empty cell leaves texts shared with a copy as they are.
  if (text.isEmpty() && texts_.contains({col, row}))
    texts_.remove({col, row});
  else if (!text.isEmpty())
    texts_.insert({col, row}, text);
  if (col < colCount_ && row < rowCount_) UpdateCell(col, row);
}

void StringGrid::SetAllTexts(CellTexts texts) {
  // An edit in progress would bring back its old text on Esc.
  editing_ = false;
  texts_ = std::move(texts);
  update();
}

void StringGrid::ClearShownCells() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    const bool shown = it.key().first < colCount_ && it.key().second < rowCount_;
    it = shown ? texts_.erase(it) : std::next(it);
  }
  update();
}

QRect StringGrid::CellRect(int col, int row) const {
  return QRect(col * (colWidth_ + lineWidth_), row * (rowHeight_ + lineWidth_), colWidth_,
               rowHeight_);
}

QPoint StringGrid::CellAt(const QPoint& pos) const {
  const auto index = [](int at, int step) {
    step = std::max(1, step);
    return at >= 0 ? at / step : -1;
  };
  return QPoint(index(pos.x(), colWidth_ + lineWidth_), index(pos.y(), rowHeight_ + lineWidth_));
}

bool StringGrid::SelectCell(int col, int row) {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return false;
  if (selectCell_ && !selectCell_(col, row)) return false;
  if (editing_) EndEdit(true);
  UpdateCell(selCol_, selRow_);
  selCol_ = col;
  selRow_ = row;
  UpdateCell(selCol_, selRow_);
  return true;
}

void StringGrid::RenderNow() {
  EnsureCanvas();
  direct_ = QRegion();
  if (isVisible())
    repaint();
  else
    Render(rect());
}

QImage& StringGrid::CanvasToPaintDirect() {
  EnsureCanvas();
  return canvas_;
}

void StringGrid::ShowCanvas(const QRect& area) {
  EnsureCanvas();
  direct_ += area;
  if (isVisible()) repaint(area);
}

void StringGrid::RedrawLater() {
  direct_ = QRegion();
  update();
}

bool StringGrid::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // While a cell is being edited its keys belong to the cell, not to the
    // window's shortcuts (Esc must cancel the edit, not press a button).
    auto* key = static_cast<QKeyEvent*>(e);
    if (editing_ && (key->key() == Qt::Key_Escape || IsTyping(*key))) {
      e->accept();
      return true;
    }
  }
  if (e->type() == QEvent::KeyPress && tabMoves_) {
    auto* key = static_cast<QKeyEvent*>(e);
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
      const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
      TabStep(forward);
      return true;
    }
  }
  return QWidget::event(e);
}

void StringGrid::paintEvent(QPaintEvent* e) {
  EnsureCanvas();
  const QRegion fromModel = e->region() - direct_;
  direct_ -= e->region();
  if (!fromModel.isEmpty()) Render(WithWholeCells(fromModel));
  QPainter painter(this);
  for (const QRect& r : e->region()) painter.drawImage(r, canvas_, r);
}

void StringGrid::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A canvas of another size is made and drawn afresh by the next paint; the
  // resize event of a widget shown for the first time must not drop direct
  // painting done before.
  EnsureCanvas();
}

void StringGrid::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Left:
      MoveBy(-1, 0);
      return;
    case Qt::Key_Right:
      MoveBy(1, 0);
      return;
    case Qt::Key_Up:
      MoveBy(0, -1);
      return;
    case Qt::Key_Down:
      MoveBy(0, 1);
      return;
    case Qt::Key_Home:
      MoveBy(-selCol_, 0);
      return;
    case Qt::Key_End:
      MoveBy(colCount_ - 1 - selCol_, 0);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
      if (!editable_) break;
      if (editing_ && e->key() != Qt::Key_F2)
        EndEdit(true);
      else
        BeginEdit(true);
      return;
    case Qt::Key_Escape:
      if (!editing_) break;
      EndEdit(false);
      return;
    case Qt::Key_Backspace:
      if (!editable_) break;
      if (!editing_) {
        BeginEdit(false);
      } else {
        QString text = Cell(selCol_, selRow_);
        text.chop(1);
        SetCell(selCol_, selRow_, text);
      }
      emit CellEdited(selCol_, selRow_);
      return;
    case Qt::Key_Delete:
      if (!editable_) break;
      SetCell(selCol_, selRow_, QString());
      emit CellEdited(selCol_, selRow_);
      return;
    default: {
      if (!editable_ || !IsTyping(*e)) break;
      if (!editing_) BeginEdit(false);
      SetCell(selCol_, selRow_, Cell(selCol_, selRow_) + e->text());
      emit CellEdited(selCol_, selRow_);
      return;
    }
  }
  QWidget::keyPressEvent(e);
}

void StringGrid::mousePressEvent(QMouseEvent* e) {
  const QPoint cell = CellAt(e->position().toPoint());
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
  SelectCell(cell.x(), cell.y());
}

void StringGrid::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  UpdateCell(selCol_, selRow_);
}

void StringGrid::focusOutEvent(QFocusEvent* e) {
  if (editing_) EndEdit(true);
  QWidget::focusOutEvent(e);
  UpdateCell(selCol_, selRow_);
}

void StringGrid::EnsureCanvas() {
  if (canvas_.size() == size()) return;
  canvas_ = QImage(size(), QImage::Format_RGB32);
  direct_ = QRegion();
  if (!canvas_.isNull()) Render(rect());
}

// A scrolled or partly covered grid is repainted in a rectangle that cuts
// through its edge cells, and a cell only partly inside goes through the
// painter with a clip of its own, many times the cost of writing its pixels.
// Rendering also the rest of those cells costs less: the canvas outside the
// paint event holds no direct painting there, only an older rendering that
// nothing shows without rendering it again.
QRegion StringGrid::WithWholeCells(const QRegion& area) const {
  if (area.rectCount() != 1) return area;
  const int pitchX = std::max(1, colWidth_ + lineWidth_);
  const int pitchY = std::max(1, rowHeight_ + lineWidth_);
  const QRect r = area.boundingRect();
  const QRect cells(
      QPoint(r.left() / pitchX * pitchX, r.top() / pitchY * pitchY),
      QPoint((r.right() / pitchX + 1) * pitchX - 1, (r.bottom() / pitchY + 1) * pitchY - 1));
  const QRect widened = cells & rect();
  return direct_.intersects(widened) ? area : QRegion(widened);
}

void StringGrid::Render(const QRegion& area) {
  if (canvas_.isNull()) return;
  // The painter is closed while cells are written straight into the pixels.
  std::optional<QPainter> painter;
  std::optional<CanvasPixels> pixels;
  auto openPainter = [&]() -> QPainter& {
    if (!painter) {
      painter.emplace(&canvas_);
      painter->setClipRegion(area);
    }
    return *painter;
  };
  const QRect bounds = area.boundingRect();
  // An area of one rectangle tells cheaply which cells lie wholly inside it.
  const QRect whole = area.rectCount() == 1 ? bounds : QRect();
  // Opaque fills within one rectangle go straight into the pixels: a grid of
  // thousands of cells has hundreds of lines, each a painter call otherwise.
  const bool opaque =
      background_.alpha() == 255 && lineColor_.alpha() == 255 && majorLineColor_.alpha() == 255;
  auto fill = [&](const QRect& rect, const QColor& colour) {
    if (!opaque || whole.isNull()) return openPainter().fillRect(rect, colour);
    painter.reset();
    if (!pixels) pixels.emplace(canvas_);
    pixels->Fill(rect & whole, colour.rgb());
  };
  fill(bounds, background_);

  const int pitchX = colWidth_ + lineWidth_;
  const int pitchY = rowHeight_ + lineWidth_;
  const int gridWidth = colCount_ * pitchX;
  const int gridHeight = rowCount_ * pitchY;
  if (lineWidth_ > 0) {
    for (int c = 0; c < colCount_; ++c)
      fill(QRect(c * pitchX + colWidth_, 0, lineWidth_, gridHeight), lineColor_);
    for (int r = 0; r < rowCount_; ++r)
      fill(QRect(0, r * pitchY + rowHeight_, gridWidth, lineWidth_), lineColor_);
    // Drawn last, so that they run unbroken across the plain lines.
    for (int c = majorColsEvery_ - 1; majorColsEvery_ > 0 && c < colCount_; c += majorColsEvery_)
      fill(QRect(c * pitchX + colWidth_, 0, lineWidth_, gridHeight), majorLineColor_);
    for (int r = majorRowsEvery_ - 1; majorRowsEvery_ > 0 && r < rowCount_; r += majorRowsEvery_)
      fill(QRect(0, r * pitchY + rowHeight_, gridWidth, lineWidth_), majorLineColor_);
  }

  // Only the cells the damaged area touches are drawn again.
  const int firstCol = std::max(0, bounds.left() / std::max(1, pitchX));
  const int lastCol = std::min(colCount_ - 1, bounds.right() / std::max(1, pitchX));
  const int firstRow = std::max(0, bounds.top() / std::max(1, pitchY));
  const int lastRow = std::min(rowCount_ - 1, bounds.bottom() / std::max(1, pitchY));
  if (drawCell_ && colWidth_ > 0 && rowHeight_ > 0) {
    for (int r = firstRow; r <= lastRow; ++r)
      for (int c = firstCol; c <= lastCol; ++c) {
        const QRect cell = CellRect(c, r);
        if (drawCellPixels_ && whole.contains(cell)) {
          painter.reset();
          if (!pixels) pixels.emplace(canvas_);
          if (drawCellPixels_(*pixels, c, r, cell)) continue;
        } else if (!area.intersects(cell)) {
          continue;
        }
        QPainter& cellPainter = openPainter();
        cellPainter.save();
        cellPainter.setClipRect(cell, Qt::IntersectClip);
        drawCell_(cellPainter, c, r, cell);
        cellPainter.restore();
      }
  }
  if (area.intersects(CellRect(selCol_, selRow_))) DrawSelectionMarks(openPainter());
}

void StringGrid::DrawSelectionMarks(QPainter& painter) {
  if (!hasFocus() || focusPolicy() == Qt::NoFocus) return;
  const QRect cell = CellRect(selCol_, selRow_);
  if (cell.isEmpty()) return;
  painter.save();
  painter.setClipRect(cell, Qt::IntersectClip);
  // Inverting keeps the marks visible on every fill colour.
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  auto invert = [&painter](int x, int y) { painter.fillRect(x, y, 1, 1, Qt::white); };
  for (int x = cell.left(); x <= cell.right(); x += 2) {
    invert(x, cell.top());
    if (cell.height() > 1) invert(x, cell.bottom());
  }
  for (int y = cell.top() + 2; y < cell.bottom(); y += 2) {
    invert(cell.left(), y);
    if (cell.width() > 1) invert(cell.right(), y);
  }
  if (editing_) {
    // The caret follows the text as it is typed.
    const int advance = QFontMetrics(font()).horizontalAdvance(Cell(selCol_, selRow_));
    const int x = std::min(cell.left() + advance, cell.right() - 1);
    painter.fillRect(x, cell.top() + 1, 1, std::max(1, cell.height() - 2), Qt::white);
  }
  painter.restore();
}

void StringGrid::UpdateCell(int col, int row) {
  const QRect cell = CellRect(col, row);
  update(cell.adjusted(0, 0, lineWidth_, lineWidth_));
}

void StringGrid::ClampSelection() {
  selCol_ = std::min(selCol_, colCount_ - 1);
  selRow_ = std::min(selRow_, rowCount_ - 1);
}

void StringGrid::ShapeChanged() {
  if (editing_) EndEdit(true);
  ClampSelection();
  update();
}

bool StringGrid::MoveBy(int dcol, int drow) {
  const int col = std::clamp(selCol_ + dcol, 0, colCount_ - 1);
  const int row = std::clamp(selRow_ + drow, 0, rowCount_ - 1);
  if (col == selCol_ && row == selRow_) return false;
  return SelectCell(col, row);
}

bool StringGrid::TabStep(bool forward) {
  // Tab runs through the cells row by row and wraps around at the ends.
  const int count = colCount_ * rowCount_;
  const int index = selRow_ * colCount_ + selCol_;
  const int next = (index + (forward ? 1 : count - 1)) % count;
  if (next == index) return false;
  return SelectCell(next % colCount_, next / colCount_);
}

void StringGrid::BeginEdit(bool keepText) {
  textBeforeEdit_ = Cell(selCol_, selRow_);
  editing_ = true;
  if (!keepText) SetCell(selCol_, selRow_, QString());
  UpdateCell(selCol_, selRow_);
}

void StringGrid::EndEdit(bool keep) {
  editing_ = false;
  if (!keep) {
    SetCell(selCol_, selRow_, textBeforeEdit_);
    emit CellEdited(selCol_, selRow_);
  }
  UpdateCell(selCol_, selRow_);
}
