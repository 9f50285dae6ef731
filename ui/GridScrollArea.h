#pragma once
#include <QAbstractScrollArea>
#include <QPoint>
#include <QPointF>
#include <QRect>

// The area the three grids scroll in, laid out like a spreadsheet with
// frozen headers: the body (the picture) scrolls both ways, the row header
// only vertically and the column header only horizontally, so every clue
// stays beside its row or above its column. Places are content
// coordinates, where the grids stand when nothing is scrolled; the content
// reaches a margin past the body's bottom-right corner. Scroll bars show
// only when the content does not fit.
class GridScrollArea : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit GridScrollArea(QWidget* parent = nullptr);

  // Makes the grids children of the viewport, headers over the body.
  void SetGrids(QWidget* rowHeader, QWidget* columnHeader, QWidget* body);
  // Gives the grids their sizes and content places.
  void SetPlaces(const QRect& rowHeader, const QRect& columnHeader, const QRect& body);
  // Pixels one scroll step moves (a wheel notch moves three).
  void SetScrollStep(int pixels);

  QSize ContentSize() const;
  QPoint ScrollOffset() const;
  void ScrollTo(const QPoint& offset);

  // Scrolls as little as makes rect (in grid's own coordinates) fully shown;
  // a header is only scrolled the way it moves.
  void EnsureVisible(const QWidget* grid, const QRect& rect);

  // A point of the viewport as a position in the body, in cells of the
  // given pitch, and back: zooming keeps the cell under the mouse there.
  QPointF BodyCellAt(const QPoint& viewportPoint, int pitch) const;
  void ScrollBodyCellTo(const QPointF& cell, int pitch, const QPoint& viewportPoint);

 signals:
  // Ctrl with the wheel: whole notches, positive away from the user, and
  // where the mouse is in the viewport.
  void ZoomRequested(int notches, const QPoint& viewportPoint);

 protected:
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  void UpdateScrollBars();
  void Place();

  QWidget* rowHeader_ = nullptr;
  QWidget* columnHeader_ = nullptr;
  QWidget* body_ = nullptr;
  QRect rowHeaderPlace_, columnHeaderPlace_, bodyPlace_;
  // Plain background over the margins and the corner, so that scrolled
  // grids pass beneath the frozen parts instead of showing through them.
  QWidget* topMargin_ = nullptr;
  QWidget* leftMargin_ = nullptr;
  QWidget* corner_ = nullptr;
  int wheelRemainder_ = 0;  // part of a notch from high-resolution wheels
};
