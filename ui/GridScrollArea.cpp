/*
 * Positions three child widgets over a viewport by hand. The scroll bars hold the scroll state,
 * and Place turns their values and the stored content rectangles into widget positions. SetGrids
 * must come first, then SetPlaces, which sizes the grids and sets the bar ranges. Scrolling,
 * resizing and new places all end in Place, which recomputes positions instead of shifting them by
 * deltas.
 */
#include "ui/GridScrollArea.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// The gap the clue block keeps from the client area's top-left corner is
// kept past the picture too, so a scrolled-to-the-end picture does not
// touch the scroll bars.
constexpr int kEndMargin = 8;
constexpr int kWheelNotch = 120;

QWidget* MakeCover(QWidget* parent, const char* name) {
  auto* cover = new QWidget(parent);
  cover->setObjectName(QLatin1String(name));
  cover->setAutoFillBackground(true);
  cover->setBackgroundRole(QPalette::Window);
  return cover;
}
}  // namespace

GridScrollArea::GridScrollArea(QWidget* parent) : QAbstractScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setBackgroundRole(QPalette::Window);
  viewport()->setAutoFillBackground(true);
}

void GridScrollArea::SetGrids(QWidget* rowHeader, QWidget* columnHeader, QWidget* body) {
  rowHeader_ = rowHeader;
  columnHeader_ = columnHeader;
  body_ = body;
  // Stacking from the bottom: the body, the headers, then the covers.
  for (QWidget* w : {body, columnHeader, rowHeader}) {
    w->setParent(viewport());
    w->show();
  }
  // Created after the grids were reparented, so the covers stack above them without a raise.
  topMargin_ = MakeCover(viewport(), "gridTopMargin");
  leftMargin_ = MakeCover(viewport(), "gridLeftMargin");
  corner_ = MakeCover(viewport(), "gridCorner");
}

void GridScrollArea::SetPlaces(const QRect& rowHeader, const QRect& columnHeader,
                               const QRect& body) {
  rowHeaderPlace_ = rowHeader;
  columnHeaderPlace_ = columnHeader;
  bodyPlace_ = body;
  rowHeader_->resize(rowHeader.size());
  columnHeader_->resize(columnHeader.size());
  body_->resize(body.size());
  // Ranges come first because shrinking one can clamp a scroll value, which Place must read. An
  // unchanged value triggers no scrollContentsBy, hence the explicit Place.
  UpdateScrollBars();
  Place();
}

void GridScrollArea::SetScrollStep(int pixels) {
  horizontalScrollBar()->setSingleStep(std::max(1, pixels));
  verticalScrollBar()->setSingleStep(std::max(1, pixels));
}

QSize GridScrollArea::ContentSize() const {
  const QRect all = bodyPlace_ | rowHeaderPlace_ | columnHeaderPlace_;
  // right() and bottom() are the last pixels inside, hence the 1: a rightmost edge at x 100 plus
  // width 200 has right() 299 and gives 308.
  return QSize(all.right() + 1 + kEndMargin, all.bottom() + 1 + kEndMargin);
}

QPoint GridScrollArea::ScrollOffset() const {
  return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void GridScrollArea::ScrollTo(const QPoint& offset) {
  horizontalScrollBar()->setValue(offset.x());
  verticalScrollBar()->setValue(offset.y());
}

namespace {
// The scroll value that shows [first, last) of the content in the part of
// the viewport from frozen to end, changing value as little as possible.
int ShowRange(int value, int first, int last, int frozen, int end) {
  if (last - value > end) value = last - end;
  // Tested last, so a range too long for the gap shows its start. With value 0, range 300 to 320,
  // frozen 100 and end 250, the line above gives 70, and 300 - 70 = 230 passes here.
  if (first - value < frozen) value = first - frozen;
  return value;
}
}  // namespace

void GridScrollArea::EnsureVisible(const QWidget* grid, const QRect& rect) {
  const QRect place = grid == rowHeader_      ? rowHeaderPlace_
                      : grid == columnHeader_ ? columnHeaderPlace_
                                              : bodyPlace_;
  const QRect inContent = rect.translated(place.topLeft());
  QPoint scroll = ScrollOffset();
  const QSize view = viewport()->size();
  if (grid != rowHeader_)
    scroll.rx() = ShowRange(scroll.x(), inContent.left(), inContent.left() + inContent.width(),
                            bodyPlace_.x(), view.width());
  if (grid != columnHeader_)
    scroll.ry() = ShowRange(scroll.y(), inContent.top(), inContent.top() + inContent.height(),
                            bodyPlace_.y(), view.height());
  ScrollTo(scroll);
}

QPointF GridScrollArea::BodyCellAt(const QPoint& viewportPoint, int pitch) const {
  const QPoint inBody = viewportPoint - bodyPlace_.topLeft() + ScrollOffset();
  // A floating-point divisor keeps the fraction of a cell, and the minimum of 1 prevents division
  // by zero: 25 pixels at pitch 10 is cell 2.5.
  const double step = std::max(1, pitch);
  return QPointF(inBody.x() / step, inBody.y() / step);
}

void GridScrollArea::ScrollBodyCellTo(const QPointF& cell, int pitch, const QPoint& viewportPoint) {
  const QPoint inBody(static_cast<int>(std::lround(cell.x() * pitch)),
                      static_cast<int>(std::lround(cell.y() * pitch)));
  // Inverts BodyCellAt: cell 2.5 at pitch 12 lies 30 pixels into the body. The bars clamp the
  // offset to their ranges, so SetPlaces must already have taken the sizes for this pitch.
  ScrollTo(bodyPlace_.topLeft() + inBody - viewportPoint);
}

void GridScrollArea::scrollContentsBy(int, int) { Place(); }

void GridScrollArea::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  UpdateScrollBars();
  Place();
}

void GridScrollArea::wheelEvent(QWheelEvent* e) {
  if (!(e->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(e);
    return;
  }
  wheelRemainder_ += e->angleDelta().y();
  // Division truncates toward zero, so the remainder keeps its sign: three deltas of 50 make one
  // notch with 30 kept, and -150 gives -1 and -30.
  const int notches = wheelRemainder_ / kWheelNotch;
  wheelRemainder_ -= notches * kWheelNotch;
  if (notches != 0) emit ZoomRequested(notches, e->position().toPoint());
  // Accepted even without a whole notch, so the event does not go on to a parent widget.
  e->accept();
}

void GridScrollArea::UpdateScrollBars() {
  // Without scroll bars the viewport could be as large as the area; use
  // that size when the content fits it, so no bar shows needlessly.
  const QSize content = ContentSize();
  const QSize largest = maximumViewportSize();
  QSize view = viewport()->size();
  if (content.width() <= largest.width() && content.height() <= largest.height()) view = largest;
  // Content 500 wide in a view of 300 scrolls from 0 to 200; a maximum of 0 hides the bar.
  horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
  verticalScrollBar()->setPageStep(view.height());
}

void GridScrollArea::Place() {
  // A resize can arrive before SetGrids, when there is nothing to place.
  if (!body_) return;
  const QPoint scrolled = ScrollOffset();
  body_->move(bodyPlace_.topLeft() - scrolled);
  rowHeader_->move(rowHeaderPlace_.x(), rowHeaderPlace_.y() - scrolled.y());
  columnHeader_->move(columnHeaderPlace_.x() - scrolled.x(), columnHeaderPlace_.y());
  const QSize view = viewport()->size();
  topMargin_->setGeometry(0, 0, view.width(), columnHeaderPlace_.y());
  leftMargin_->setGeometry(0, 0, rowHeaderPlace_.x(), view.height());
  // Hides the row header's part scrolled above the body's top and the column header's part
  // scrolled left of it.
  corner_->setGeometry(0, 0, bodyPlace_.x(), bodyPlace_.y());
}
