#pragma once
#include <QImage>
#include <QRect>
#include <QRgb>
#include <algorithm>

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
  // Fills rect, clipped to the canvas, with one opaque pixel value.
  void Fill(const QRect& rect, QRgb pixel) {
    const int left = std::max(rect.left(), 0), right = std::min(rect.right(), width_ - 1);
    const int top = std::max(rect.top(), 0), bottom = std::min(rect.bottom(), height_ - 1);
    for (int y = top; y <= bottom; ++y) std::fill(Row(y) + left, Row(y) + right + 1, pixel);
  }

 private:
  QRgb* Row(int y) { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

  uchar* bits_;
  qsizetype stride_;
  int width_, height_;
};
