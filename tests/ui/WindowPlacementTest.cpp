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
