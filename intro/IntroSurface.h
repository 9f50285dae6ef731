#pragma once
#include <QImage>
#include <QWidget>

// A widget that covers its parent and shows an image the intro draws on.
// The main window can create one over its client area while the intro plays
// and return its image as the intro canvas.
class IntroSurface : public QWidget {
  Q_OBJECT
 public:
  // Covers the whole of `parent`, filled with `color`.
  IntroSurface(QWidget* parent, const QColor& color);

  QImage& Image() { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};
