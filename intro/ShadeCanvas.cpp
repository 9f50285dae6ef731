/*
 * Turns shade numbers into pixels of a 32-bit image held by reference: the shade calls go through
 * Read and Write, which check bounds against the size taken at construction.
 */
#include "intro/ShadeCanvas.h"

#include "intro/IntroShades.h"

ShadeCanvas::ShadeCanvas(QImage& image) : image_(image) {
  // Direct 32-bit access below needs one of the 32-bit formats.
  if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32)
    image_.convertTo(QImage::Format_RGB32);
  width_ = image_.width();
  height_ = image_.height();
}

std::uint32_t ShadeCanvas::Read(int x, int y) const {
  if (!Inside(x, y)) return kNoPixel;
  const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
  return line[x] & 0x00FFFFFFu;
}

void ShadeCanvas::Write(int x, int y, std::uint32_t rgb) {
  if (!Inside(x, y)) return;
  auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
  line[x] = 0xFF000000u | (rgb & 0x00FFFFFFu);
}

// Outside the image this is false for every shade, because kNoPixel has its top byte set and
// shades do not.
bool ShadeCanvas::IsShade(int x, int y, int shade) const { return Read(x, y) == IntroShade(shade); }

void ShadeCanvas::SetShade(int x, int y, int shade) { Write(x, y, IntroShade(shade)); }
