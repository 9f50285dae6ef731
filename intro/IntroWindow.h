#pragma once
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

// What the intro needs of the main window. The main window implements it with
// its widgets; tests implement it with a plain image.
//
// The main window plays the intro at its first activation,
//   if (IntroPending) { RunIntro(*this, ProductionIntroServices()); IntroPending = false; }
// and hands itself to the about box, AboutDialog(this, this), whose picture
// replays it. Everything runs on the window thread without the event loop, so
// RepaintNow has to paint synchronously (QWidget::repaint). An IntroSurface
// laid over the client area makes a ready canvas.
class IntroWindow {
 public:
  virtual ~IntroWindow() = default;

  // Outer geometry: left, top, width and height of the window frame.
  virtual QRect OuterGeometry() const = 0;
  virtual void SetOuterGeometry(const QRect& frame) = 0;
  // Size of the screen the window is on.
  virtual QSize ScreenSize() const = 0;

  // The five top-level menus "Файл", "Вид", "Рисунок", "Настройки", "Помощь".
  virtual void SetMenusVisible(bool visible) = 0;
  // rowClueGrid, columnClueGrid, pictureGrid and statusPanels.
  virtual void SetGridsVisible(bool visible) = 0;

  virtual QColor WindowColor() const = 0;
  virtual void SetWindowColor(const QColor& color) = 0;

  // Shown: the window puts a drawing surface over its whole client area, an
  // image of the client area's size filled with the current window colour.
  // Hidden: the surface goes away and the window paints normally again.
  virtual void SetIntroCanvasShown(bool shown) = 0;
  // The surface's image while it is shown; pixel (0, 0) is the client
  // area's top left. The intro reads and writes it directly.
  virtual QImage& IntroCanvas() = 0;
  // Shows what was drawn on the surface at once, without the event loop.
  virtual void RepaintNow() = 0;
};
