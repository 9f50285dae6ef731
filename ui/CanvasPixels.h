#pragma once
#include <QImage>
#include <QRect>
#include <QRgb>
#include <algorithm>
#include <cstring>
#include <vector>

// Pixels as offsets from a corner, with the rectangle they lie in.
struct PixelPattern {
  std::vector<QPoint> offsets;
  QRect bounds;
};

// The pixels of an RGB32 canvas, fetched once for many cells (QImage's
// accessors are calls, and bits() checks for sharing at every call). Valid
// while the canvas keeps its size and no painter is active on it.
class CanvasPixels {
 public:
  explicit CanvasPixels(QImage& canvas)
      : bits_(canvas.bits()),
        stride_(canvas.bytesPerLine()),
        width_(canvas.width()),
        height_(canvas.height()) {}

  // Sets one pixel, if it lies on the canvas.
  void Plot(int x, int y, QRgb pixel) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) Row(y)[x] = pixel;
  }
  // Sets the pattern's pixels placed at origin, those on the canvas; a
  // pattern wholly on it needs no test per pixel.
  void Plot(const QPoint& origin, const PixelPattern& pattern, QRgb pixel) {
    const QRect placed = pattern.bounds.translated(origin);
    if (placed.left() < 0 || placed.top() < 0 || placed.right() >= width_ ||
        placed.bottom() >= height_) {
      for (const QPoint& d : pattern.offsets) Plot(origin.x() + d.x(), origin.y() + d.y(), pixel);
      return;
    }
    for (const QPoint& d : pattern.offsets) Row(origin.y() + d.y())[origin.x() + d.x()] = pixel;
  }
  // Fills rect, clipped to the canvas, with one opaque pixel value.
  void Fill(const QRect& rect, QRgb pixel) {
    const int left = std::max(rect.left(), 0), right = std::min(rect.right(), width_ - 1);
    const int top = std::max(rect.top(), 0), bottom = std::min(rect.bottom(), height_ - 1);
    if (left > right || top > bottom) return;
    const int width = right - left + 1;
    if (width <= kNarrow) {
      for (int y = top; y <= bottom; ++y) std::fill(Row(y) + left, Row(y) + right + 1, pixel);
      return;
    }
    // A wide area (a whole grid's background) is copied, not stored pixel
    // by pixel: the first row doubles itself, the others copy it.
    QRgb* first = Row(top) + left;
    std::fill(first, first + kNarrow, pixel);
    for (int done = kNarrow; done < width; done *= 2)
      std::memcpy(first + done, first, sizeof(QRgb) * std::min(done, width - done));
    for (int y = top + 1; y <= bottom; ++y) std::memcpy(Row(y) + left, first, sizeof(QRgb) * width);
  }

 private:
  static constexpr int kNarrow = 16;  // pixels a row, up to which plain stores are cheapest
  QRgb* Row(int y) { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

  uchar* bits_;
  qsizetype stride_;
  int width_, height_;
};
