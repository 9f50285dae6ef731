#include <gtest/gtest.h>

#include <QWidget>

#include "intro/IntroAnimation.h"
#include "intro/IntroSurface.h"
#include "ui/FakeIntroWindow.h"

// While the intro plays the window is a black 550 x 500 stage in the middle
// of the screen without menus and grids; afterwards it is as it was.
TEST(IntroStage, PrepareAndRestoreGiveTheWindowBack) {
  FakeIntroWindow window;
  window.geometry = QRect(17, 23, 812, 644);
  window.color = QColor(212, 208, 200);
  RecordedSleeps sleeps;
  int checkedRepaints = 0;
  window.onRepaint = [&] {
    ++checkedRepaints;
    ASSERT_EQ(window.geometry, QRect((1280 - 550) / 2, (1024 - 500) / 2, 550, 500));
    ASSERT_FALSE(window.menusVisible);
    ASSERT_FALSE(window.gridsVisible);
    ASSERT_EQ(window.color, QColor(Qt::black));
    ASSERT_TRUE(window.canvasShown);
    ASSERT_EQ(window.canvas.size(), QSize(550, 500));
  };

  const IntroSavedState saved = PrepareIntro(window);
  EXPECT_EQ(checkedRepaints, 1) << "the black stage shows at once";
  EXPECT_EQ(window.canvas.pixel(0, 0), QColor(Qt::black).rgb());
  PlayIntro(window, TestIntroServices(sleeps));
  RestoreIntro(window, saved);

  EXPECT_GT(checkedRepaints, 100);
  EXPECT_EQ(sleeps.ms.back(), 1000);
  EXPECT_EQ(window.geometry, QRect(17, 23, 812, 644));
  EXPECT_EQ(window.color, QColor(212, 208, 200));
  EXPECT_TRUE(window.menusVisible);
  EXPECT_TRUE(window.gridsVisible);
  EXPECT_FALSE(window.canvasShown);
}

// A window the window manager kept too small for the lattice is left alone
// rather than divided by a zero cell.
TEST(IntroStage, TinyStagePlaysNothing) {
  FakeIntroWindow window;
  FakeIntroWindow::MakeStage(window, 20, 20);
  RecordedSleeps sleeps;
  PlayIntro(window, TestIntroServices(sleeps));
  EXPECT_TRUE(sleeps.ms.empty());
  EXPECT_EQ(window.repaints, 0);
}

// The surface the main window can lay over its client area shows the image.
TEST(IntroStage, SurfaceCoversItsParentAndShowsTheImage) {
  QWidget parent;
  parent.resize(120, 90);
  IntroSurface surface(&parent, Qt::black);
  EXPECT_EQ(surface.geometry(), QRect(0, 0, 120, 90));
  EXPECT_EQ(surface.Image().size(), QSize(120, 90));
  surface.Image().setPixel(10, 20, qRgb(118, 13, 13));
  const QImage shown = parent.grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(10, 20)), QColor(118, 13, 13));
  EXPECT_EQ(QColor(shown.pixel(11, 20)), QColor(Qt::black));
}
