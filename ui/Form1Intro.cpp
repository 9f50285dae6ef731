// The main window as the intro's stage: its frame, menus, grids, colour and
// a drawing surface over the client area.
#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "settings/WindowPlacement.h"
#include "ui/TForm1.h"
#include "ui/TStatusBar.h"
#include "ui/TStringGrid.h"

QRect TForm1::OuterGeometry() const { return frameGeometry(); }

void TForm1::SetOuterGeometry(const QRect& frame) {
  const Qt::WindowStates sized = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  if (sized) {
    stateBeforeIntro_ = sized;
    setWindowState(windowState() & ~sized);
  }
  ApplyOuterGeometry(*this, {frame.height(), frame.width(), frame.left(), frame.top()});
}

QSize TForm1::ScreenSize() const {
  const QScreen* shown = screen();
  return shown ? shown->size() : QSize();
}

void TForm1::SetMenusVisible(bool visible) {
  if (visible == !introMenusHidden_) return;
  introMenusHidden_ = !visible;
  for (QAction* menu : TopLevelMenus()) menu->setVisible(visible);
  // An empty menu bar would stay as a grey strip over the stage.
  menuBar()->setVisible(visible);
  if (!visible) {
    introMenuLock_.Lock(*menuBar(), TopLevelMenus());
  } else {
    introMenuLock_.Unlock();
    if (stateBeforeIntro_ != Qt::WindowNoState) {
      setWindowState(windowState() | stateBeforeIntro_);
      stateBeforeIntro_ = Qt::WindowNoState;
    }
  }
}

void TForm1::SetGridsVisible(bool visible) {
  // Hiding the focused grid hands the focus on; the user's clue cell must
  // keep it once the grids are back.
  if (!visible) focusBeforeIntro_ = focusWidget();
  for (QWidget* control : {static_cast<QWidget*>(StringGrid1), static_cast<QWidget*>(StringGrid2),
                           static_cast<QWidget*>(StringGrid3), static_cast<QWidget*>(StatusBar1)})
    control->setVisible(visible);
  if (visible && focusBeforeIntro_) {
    focusBeforeIntro_->setFocus();
    focusBeforeIntro_.clear();
  }
}

QColor TForm1::WindowColor() const { return ClientArea->palette().color(QPalette::Window); }

void TForm1::SetWindowColor(const QColor& color) {
  QPalette palette = ClientArea->palette();
  palette.setColor(QPalette::Window, color);
  ClientArea->setPalette(palette);
  ClientArea->setAutoFillBackground(true);
}

void TForm1::SetIntroCanvasShown(bool shown) {
  if (!shown) {
    introSurface_.reset();
    return;
  }
  if (introSurface_) return;
  // The frame and the menu bar have just changed; the client area must take
  // its new size now, not when the event loop next lays the window out.
  if (layout()) layout()->activate();
  introSurface_ = std::make_unique<TIntroSurface>(ClientArea, WindowColor());
}

QImage& TForm1::IntroCanvas() { return introSurface_ ? introSurface_->Image() : noIntroCanvas_; }

void TForm1::RepaintNow() {
  if (introSurface_)
    introSurface_->repaint();
  else
    repaint();
}
