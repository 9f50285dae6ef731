#include "ui/CellPainting.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ui/ClueFont.h"
#include "ui/ColorPaint.h"

namespace {
// The pixels of a 1-pixel line from a towards b, b itself left out, so that
// two cells' lines never overlap at a shared end.
template <typename Plot>
void LineWithoutEnd(QPoint a, QPoint b, Plot plot) {
  const int dx = std::abs(b.x() - a.x());
  const int dy = -std::abs(b.y() - a.y());
  const int sx = a.x() < b.x() ? 1 : -1;
  const int sy = a.y() < b.y() ? 1 : -1;
  int err = dx + dy;
  QPoint p = a;
  while (p != b) {
    plot(p.x(), p.y());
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

// The two diagonals of the background cross.
template <typename Plot>
void CrossPixels(const QRect& rect, Plot plot) {
  // Edges as exclusive right and bottom, the way the cell rule is stated.
  const int left = rect.x();
  const int top = rect.y();
  const int right = rect.x() + rect.width();
  const int bottom = rect.y() + rect.height();
  LineWithoutEnd(QPoint(left, top), QPoint(right - 1, bottom), plot);
  LineWithoutEnd(QPoint(right - 1, top), QPoint(left, bottom), plot);
}
}  // namespace

void DrawBackgroundCross(QPainter& painter, const QRect& rect) {
  const QColor black(Qt::black);
  CrossPixels(rect, [&](int x, int y) { painter.fillRect(x, y, 1, 1, black); });
}

namespace {
QRgb Pixel(RgbColor value) { return qRgb(RedOf(value), GreenOf(value), BlueOf(value)); }

// The cross's pixels from the cell's top-left corner. The line walk depends
// only on the cell's size, and the cells of a grid share one: it runs once
// per size, not for each of the thousands of cells a build paints.
const PixelPattern& CrossPattern(const QSize& size) {
  static QSize walked;
  static PixelPattern cross;
  if (size != walked) {
    cross.offsets.clear();
    cross.bounds = QRect();
    CrossPixels(QRect(QPoint(0, 0), size), [](int x, int y) {
      cross.offsets.emplace_back(x, y);
      cross.bounds |= QRect(x, y, 1, 1);
    });
    walked = size;
  }
  return cross;
}

void DrawCrossPixels(CanvasPixels& canvas, const QRect& rect) {
  canvas.Plot(rect.topLeft(), CrossPattern(rect.size()), qRgb(0, 0, 0));
}
}  // namespace

bool PaintPictureCellDirect(CanvasPixels& canvas, const QRect& rect, std::uint8_t value,
                            const Puzzle& puzzle, std::uint8_t zeroCell) {
  if (value == kBackground) {
    if (zeroCell == 0) DrawCrossPixels(canvas, rect);
    return true;
  }
  const RgbColor fill = puzzle.Palette[value];
  if (fill == kNoColor) return false;  // hatched: the painter's pattern brush draws it
  canvas.Fill(rect, Pixel(fill));
  return true;
}

bool PaintPictureCell(CanvasPixels& canvas, const QRect& rect, std::uint8_t value,
                      const Puzzle& puzzle, std::uint8_t zeroCell) {
  if (value == kBackground) {
    if (zeroCell == 0)
      DrawCrossPixels(canvas, rect);
    else if (zeroCell == 1)
      canvas.Fill(rect, Pixel(kWhite));
    return true;
  }
  const RgbColor fill = ShownColor(puzzle, value);
  if (fill == kNoColor) return false;
  canvas.Fill(rect, Pixel(fill));
  return true;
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
