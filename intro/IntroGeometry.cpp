/*
 * Turns a window's width and height into the intro's line grid and figure, and tells which pixels
 * lie on them. The two Make functions fix the proportions once, and the tests work only from those
 * stored values. Grid and figure therefore fit together only when made from the same W and H.
 */
#include "intro/IntroGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

IntroGrid MakeIntroGrid(int W, int H) {
  IntroGrid grid;
  // A 550 x 500 window gives cell = 16, nCols = 34 and nRows = 31. A side under 30 gives 0, and
  // returning early avoids dividing by it.
  grid.cell = static_cast<int>(std::floor(std::min(W, H) / 30.0));
  if (grid.cell <= 0) return grid;  // too small a window for any line
  grid.nCols = static_cast<int>(std::floor(W / static_cast<double>(grid.cell)));
  grid.nRows = static_cast<int>(std::floor(H / static_cast<double>(grid.cell)));
  return grid;
}

bool OnLineCore(const IntroGrid& grid, int x, int y) {
  // With cell 16 the cores lie at 15, 31, 47 and so on.
  return grid.cell > 0 && ((x + 1) % grid.cell == 0 || (y + 1) % grid.cell == 0);
}

IntroFigure MakeIntroFigure(int W, int H) {
  IntroFigure f;
  f.W = W;
  f.H = H;
  f.m = std::min(W, H);
  f.cx = W / 2;
  f.cy = H / 2;
  f.t = f.m / 5;
  f.b = 3 * f.m / 5;
  f.d = f.b - f.t;
  f.n = 3 * f.d / 5 + f.t;
  return f;
}

namespace {
bool Between(int v, int lo, int hi) { return lo <= v && v <= hi; }
}  // namespace

int FigureLeft(const IntroFigure& f) { return f.cx - ((f.n - f.t) - (f.n - f.t) / 8); }
int FigureRight(const IntroFigure& f) { return f.cx + ((f.n - f.t) - (f.n - f.t) / 8); }

bool InFigure(const IntroFigure& f, int x, int y) {
  const int halfBody = (f.b - f.cy) / 2;
  const int shoulders = f.t + f.d / 6;
  const bool body = Between(x, f.cx - halfBody, f.cx + halfBody) && Between(y, shoulders, f.n);
  const bool arms = Between(x, FigureLeft(f), f.cx + (f.n - f.t) - f.d / 8) &&
                    Between(y, shoulders, f.t + 2 * (f.d / 8));
  const int headRadius = f.d / 10;
  const int headY = y - (f.t + f.d / 16);
  const bool head = Between(x, f.cx - headRadius, f.cx + headRadius) &&
                    Between(y, f.t, f.t + f.d / 8) &&
                    (x - f.cx) * (x - f.cx) + headY * headY <= headRadius * headRadius;
  const bool neck =
      Between(x, f.cx - f.d / 20, f.cx + f.d / 20) && Between(y, f.t + f.d / 8, shoulders);
  bool legs = false;
  if (Between(x, f.cx - (f.b - f.cy), f.cx + (f.b - f.cy)) && Between(y, f.n, f.b)) {
    const int a = std::abs(x - f.cx);
    const int q = (y - f.n) / 4;
    // The legs spread apart downwards. At 550 x 500 halfBody is 25 and n is 220: at y = 220, q is
    // 0 and a runs from 1 to 24, while at y = 300, q is 20 and a runs from 21 to 44.
    legs = a - halfBody < q && q < a;
  }
  return body || arms || head || neck || legs;
}
