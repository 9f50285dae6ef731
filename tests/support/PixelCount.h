#pragma once
#include <QColor>
#include <QImage>
#include <QRect>

// How many pixels of rect (inclusive, in image coordinates) are exactly colour.
inline int CountPixels(const QImage& image, const QRect& rect, const QColor& colour) {
  int n = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

// How many pixels of rect are near black: smoothed black text leaves few
// pixels exactly black, but its strokes stay this dark on any fill.
inline int CountDarkPixels(const QImage& image, const QRect& rect, int maxLightness = 63) {
  int n = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      n += image.pixelColor(x, y).lightness() <= maxLightness;
  return n;
}
