/*
 * Translates between a window's frame and the stored numbers, and fits a stored frame to the
 * screens, moving it only when it must.
 */
#include "settings/WindowPlacement.h"

#include <QWidget>
#include <algorithm>

WindowGeometry OuterGeometryOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  return {frame.height(), frame.width(), frame.left(), frame.top()};
}

void ApplyOuterGeometry(QWidget& window, const WindowGeometry& g) {
  const QSize frameExtra = window.frameGeometry().size() - window.geometry().size();
  window.resize(std::max(1, g.Width - frameExtra.width()),
                std::max(1, g.Height - frameExtra.height()));
  window.move(g.Left, g.Top);  // move() places the frame, not the client area
}

namespace {
long long Area(const QRect& r) { return r.isEmpty() ? 0 : 1LL * r.width() * r.height(); }
}  // namespace

WindowGeometry BroughtOntoScreens(const WindowGeometry& g, const QList<QRect>& available) {
  if (available.isEmpty()) return g;
  const QRect frame(g.Left, g.Top, g.Width, g.Height);
  QRect screen = available.first();
  // Only a strictly larger overlap wins, so ties, and a frame that touches no screen, stay with
  // the earlier one.
  for (const QRect& s : available)
    if (Area(s & frame) > Area(screen & frame)) screen = s;
  const int width = std::min(g.Width, screen.width());
  const int height = std::min(g.Height, screen.height());
  const QRect fitted(g.Left, g.Top, width, height);
  const bool shrunk = width != g.Width || height != g.Height;
  // A 400 x 300 frame with 200 columns showing has 2 * 60000 >= 120000 and stays; with 199 it
  // moves.
  if (!shrunk && 2 * Area(fitted & screen) >= Area(fitted)) return g;
  // The size is capped already, so the upper bound cannot fall below the lower one. A 543 wide
  // frame on a screen 0 to 1919 gets a left of at most 1377.
  const int left = std::clamp(g.Left, screen.left(), screen.left() + screen.width() - width);
  const int top = std::clamp(g.Top, screen.top(), screen.top() + screen.height() - height);
  return {height, width, left, top};
}
