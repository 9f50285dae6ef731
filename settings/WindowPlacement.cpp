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
