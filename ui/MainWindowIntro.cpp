// The main window as the intro's stage: its frame, menus, grids, colour and
// a drawing surface over the client area.
#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "settings/WindowPlacement.h"
#include "ui/GridScrollArea.h"
#include "ui/MainWindow.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"

QRect MainWindow::OuterGeometry() const { return frameGeometry(); }

void MainWindow::SetOuterGeometry(const QRect& frame) {
  const Qt::WindowStates sized = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  if (sized) {
    stateBeforeIntro_ = sized;
    setWindowState(windowState() & ~sized);
  }
  ApplyOuterGeometry(*this, {frame.height(), frame.width(), frame.left(), frame.top()});
}

QSize MainWindow::ScreenSize() const {
  const QScreen* shown = screen();
  return shown ? shown->size() : QSize();
}

void MainWindow::SetMenusVisible(bool visible) {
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

void MainWindow::SetGridsVisible(bool visible) {
  // Hiding the focused grid hands the focus on; the user's clue cell must
  // keep it once the grids are back.
  if (!visible) focusBeforeIntro_ = focusWidget();
  for (QWidget* control :
       {static_cast<QWidget*>(rowClueGrid), static_cast<QWidget*>(columnClueGrid),
        static_cast<QWidget*>(pictureGrid), static_cast<QWidget*>(gridArea),
        static_cast<QWidget*>(statusPanels)})
    control->setVisible(visible);
  if (visible && focusBeforeIntro_) {
    focusBeforeIntro_->setFocus();
    focusBeforeIntro_.clear();
  }
}

QColor MainWindow::WindowColor() const { return clientArea->palette().color(QPalette::Window); }

void MainWindow::SetWindowColor(const QColor& color) {
  QPalette palette = clientArea->palette();
  palette.setColor(QPalette::Window, color);
  clientArea->setPalette(palette);
  clientArea->setAutoFillBackground(true);
}

void MainWindow::SetIntroCanvasShown(bool shown) {
  if (!shown) {
    introSurface_.reset();
    return;
  }
  if (introSurface_) return;
  // The frame and the menu bar have just changed; the client area must take
  // its new size now, not when the event loop next lays the window out.
  if (layout()) layout()->activate();
  introSurface_ = std::make_unique<IntroSurface>(clientArea, WindowColor());
}

QImage& MainWindow::IntroCanvas() {
  return introSurface_ ? introSurface_->Image() : noIntroCanvas_;
}

void MainWindow::RepaintNow() {
  if (introSurface_)
    introSurface_->repaint();
  else
    repaint();
}
