#include "intro/IntroSurface.h"

#include <QPaintEvent>
#include <QPainter>

IntroSurface::IntroSurface(QWidget* parent, const QColor& color)
    : QWidget(parent), image_(parent->size(), QImage::Format_RGB32) {
  image_.fill(color);
  // The image paints every pixel, so Qt need not clear beneath it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setGeometry(parent->rect());
  raise();
  show();
}

void IntroSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect().topLeft(), image_, event->rect());
}
