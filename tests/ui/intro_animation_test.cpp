#include <gtest/gtest.h>

#include <cstdlib>

#include "intro/IntroAnimation.h"
#include "intro/IntroShades.h"
#include "ui/intro_fake_window.h"

namespace {

// With TESSELLON_INTRO_SHOTS set to a folder, the stage is saved there after
// each phase, for looking at the animation without running the program.
void SaveShot(const QImage& image, const char* name) {
  if (const char* dir = std::getenv("TESSELLON_INTRO_SHOTS")) image.save(QString("%1/%2.png").arg(dir, name));
}

}  // namespace

TEST(IntroAnimation, ThreePhasesOnTheStage) {
  TFakeIntroWindow window;
  TFakeIntroWindow::MakeStage(window);
  TRecordedSleeps sleeps;
  TIntroAnimation animation(window, TestIntroServices(sleeps));
  animation.GrowLines();
  SaveShot(window.canvas, "phase1");
  const int figurePasses = animation.LightFigure();
  SaveShot(window.canvas, "phase2");
  EXPECT_EQ(figurePasses, 36);
  const int emblemPasses = animation.SpreadEmblem();
  SaveShot(window.canvas, "phase3");
  EXPECT_GT(emblemPasses, 1);
}
