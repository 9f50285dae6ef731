// Restoring a window's outer frame from the stored geometry.
#include <gtest/gtest.h>

#include <QWidget>

#include "settings/WindowPlacement.h"

TEST(WindowPlacement, AStoredFrameComesBackAsItWasStored) {
  QWidget window;
  window.show();
  const WindowGeometry stored{300, 400, 50, 60};
  ApplyOuterGeometry(window, stored);
  EXPECT_EQ(OuterGeometryOf(window), stored);

  ApplyOuterGeometry(window, kDesignedGeometry);
  EXPECT_EQ(OuterGeometryOf(window), kDesignedGeometry);
}

TEST(WindowPlacement, AFrameIsBroughtOntoTheScreenItOverlapsMost) {
  // Height, width, left, top; two screens side by side, the right one smaller.
  const QList<QRect> screens{QRect(0, 0, 1280, 1000), QRect(1280, 0, 800, 600)};
  // Mostly on the right screen but taller than it: shrunk and moved there.
  EXPECT_EQ(BroughtOntoScreens({700, 500, 1500, 200}, screens),
            (WindowGeometry{600, 500, 1500, 0}));
  // Across the seam, mostly on the left one: kept as the user left it.
  EXPECT_EQ(BroughtOntoScreens({300, 400, 1000, 100}, screens),
            (WindowGeometry{300, 400, 1000, 100}));
  // On no screen: onto the first.
  EXPECT_EQ(BroughtOntoScreens({300, 400, 5000, 100}, screens),
            (WindowGeometry{300, 400, 880, 100}));
}
