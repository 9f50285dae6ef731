#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "intro/IntroGeometry.h"

EmblemBox EmblemBounds(const IntroFigure& f) {
  return {(f.W / 2) / 7, f.t + f.d / 2 - 4 * f.d / 9, f.W - f.W / 10, f.b + (f.H - f.b) / 2};
}

// The emblem is a ring around the figure, a bar that carries the arms out to
// both sides, and a plinth under the feet reaching down to the ring. The
// bar and the plinth touch the figure, so the light leaving it in the first
// pass runs on into the ring.
bool InEmblem(const IntroFigure& f, int x, int y) {
  const EmblemBox box = EmblemBounds(f);
  if (x < box.left || x > box.right || y < box.top || y > box.bottom) return false;

  const int ringY = (box.top + box.bottom) / 2;
  const int outer = (box.bottom - box.top) / 2;
  const int inner = outer - f.d / 6;
  const double dist = std::hypot(double(x - f.cx), double(y - ringY));
  const bool ring = dist <= outer && dist >= inner;

  // The bar reaches as far on both sides, whichever side of the box is nearer.
  const int barHalf = std::min(f.cx - box.left, box.right - f.cx);
  const bool bar = std::abs(x - f.cx) <= barHalf && f.t + f.d / 6 <= y && y <= f.t + 2 * (f.d / 8);
  const bool plinth = std::abs(x - f.cx) <= f.b - f.cy && y >= f.b;
  return ring || bar || plinth;
}
