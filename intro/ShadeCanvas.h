#pragma once
#include <QImage>
#include <cstdint>

// Single-pixel access to the intro's drawing surface. Pixels outside the
// image are not there: writes to them do nothing and reads give kNoPixel,
// which equals no colour, as reading beyond a window's client area does.
class ShadeCanvas {
 public:
  static constexpr std::uint32_t kNoPixel = 0xFFFFFFFF;

  explicit ShadeCanvas(QImage& image);

  // The colour at (x, y) as 0x00RRGGBB, or kNoPixel outside the image.
  std::uint32_t Read(int x, int y) const;
  void Write(int x, int y, std::uint32_t rgb);

  bool IsShade(int x, int y, int shade) const;
  void SetShade(int x, int y, int shade);

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  QImage& image_;
  int width_;
  int height_;
};
