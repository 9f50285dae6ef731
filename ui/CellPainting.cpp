#include "ui/CellPainting.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "ui/ClueFont.h"
#include "ui/ColorPaint.h"

namespace {
// A 1-pixel line from a towards b, b itself left out, so that two cells'
// lines never overlap at a shared end.
void LineWithoutEnd(QPainter& painter, QPoint a, QPoint b) {
  const int dx = std::abs(b.x() - a.x());
  const int dy = -std::abs(b.y() - a.y());
  const int sx = a.x() < b.x() ? 1 : -1;
  const int sy = a.y() < b.y() ? 1 : -1;
  int err = dx + dy;
  QPoint p = a;
  while (p != b) {
    painter.fillRect(p.x(), p.y(), 1, 1, Qt::black);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.rx() += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.ry() += sy;
    }
  }
}
}  // namespace

void DrawBackgroundCross(QPainter& painter, const QRect& rect) {
  // Edges as exclusive right and bottom, the way the cell rule is stated.
  const int left = rect.x();
  const int top = rect.y();
  const int right = rect.x() + rect.width();
  const int bottom = rect.y() + rect.height();
  LineWithoutEnd(painter, QPoint(left, top), QPoint(right - 1, bottom));
  LineWithoutEnd(painter, QPoint(right - 1, top), QPoint(left, bottom));
}

void PaintPictureCell(QPainter& painter, const QRect& rect, std::uint8_t value,
                      const Puzzle& puzzle, std::uint8_t zeroCell) {
  if (value != kBackground) {
    FillWithColorValue(painter, rect, ShownColor(puzzle, value));
  } else if (zeroCell == 0) {
    DrawBackgroundCross(painter, rect);
  } else if (zeroCell == 1) {
    painter.fillRect(rect, ToQColor(kWhite));
  }
}

void PaintPictureCellDirect(QPainter& painter, const QRect& rect, std::uint8_t value,
                            const Puzzle& puzzle, std::uint8_t zeroCell) {
  if (value != kBackground)
    FillWithColorValue(painter, rect, ShownColor(puzzle, value));
  else if (zeroCell == 0)
    DrawBackgroundCross(painter, rect);
}

void PaintClueCell(QPainter& painter, const QRect& rect, RgbColor value, const QString& text) {
  if (value == kBlack)
    painter.fillRect(rect, WindowBackgroundColor());
  else
    FillWithColorValue(painter, rect, value);
  const ClueTextLayout layout = LayOutClueText(rect.width(), rect.height(), text);
  if (layout.shown.isEmpty()) return;
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.setFont(layout.font);
  painter.setPen(Qt::black);
  painter.drawText(rect.translated(-layout.inkShift, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, layout.shown);
  painter.restore();
}

void PaintColorSwatch(QPainter& painter, const QRect& rect, bool colorMode, RgbColor current) {
  if (colorMode)
    FillWithColorValue(painter, rect, current);
  else
    painter.fillRect(rect, ButtonFaceColor());
}

void PaintDifferingCellFrame(QPainter& painter, const QRect& rect) {
  const int width = std::min(rect.width(), rect.height()) >= 12 ? 2 : 1;
  const QColor red(255, 0, 0);
  painter.fillRect(rect.left(), rect.top(), rect.width(), width, red);
  painter.fillRect(rect.left(), rect.bottom() - width + 1, rect.width(), width, red);
  painter.fillRect(rect.left(), rect.top(), width, rect.height(), red);
  painter.fillRect(rect.right() - width + 1, rect.top(), width, rect.height(), red);
}
