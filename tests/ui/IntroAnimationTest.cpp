#include <gtest/gtest.h>

#include <cstdlib>

#include "intro/IntroAnimation.h"
#include "intro/IntroShades.h"
#include "ui/FakeIntroWindow.h"

namespace {

// With TESSELLON_INTRO_SHOTS set to a folder, the stage is saved there after
// each phase, for looking at the animation without running the program.
void SaveShot(const QImage& image, const char* name) {
  if (const char* dir = std::getenv("TESSELLON_INTRO_SHOTS"))
    image.save(QString("%1/%2.png").arg(dir, name));
}

bool IsShade(const QImage& image, int x, int y, int shade) {
  return (image.pixel(x, y) & 0xFFFFFFu) == IntroShade(shade);
}

int CountShade(const QImage& image, int shade) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += IsShade(image, x, y, shade);
  return count;
}

class IntroAnimationTest : public ::testing::Test {
 protected:
  IntroAnimationTest() { FakeIntroWindow::MakeStage(window); }
  FakeIntroWindow window;
  RecordedSleeps sleeps;
};

}  // namespace

TEST(IntroCanvas, OutsideReadsMatchNoShadeAndWritesAreDropped) {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::black);
  ShadeCanvas canvas(image);
  canvas.SetShade(4, 1, kCoreShade);
  canvas.SetShade(-1, 1, kCoreShade);
  canvas.SetShade(1, 3, kCoreShade);
  EXPECT_EQ(CountShade(image, kCoreShade), 0);
  for (int shade = 1; shade <= kBrightestShade; ++shade) EXPECT_FALSE(canvas.IsShade(4, 0, shade));
  EXPECT_NE(canvas.Read(0, -1), 0u) << "outside must not read as black";
  canvas.SetShade(3, 2, 50);
  EXPECT_TRUE(canvas.IsShade(3, 2, 50));
  EXPECT_EQ(canvas.Read(3, 2), Rgb(118, 13, 13));
}

// A line growing over the core of a line already drawn sets no side pixels
// at the crossing; elsewhere its sides trail one pixel behind the head.
TEST_F(IntroAnimationTest, CrossingKeepsTheCoreColour) {
  struct Case {
    int line, direction;
    const char* name;
  };
  // Horizontal line 4 has its core on y = 79, vertical line 5 on x = 95.
  const Case cases[] = {{4, 0, "horizontal from the left"},
                        {4, 1, "horizontal from the right"},
                        {31 + 5, 0, "vertical from the top"},
                        {31 + 5, 1, "vertical from the bottom"}};
  for (const Case& c : cases) {
    for (const bool crossDrawn : {true, false}) {
      FakeIntroWindow::MakeStage(window);
      const bool horizontal = c.line < 31;
      // The crossing line's core, drawn beforehand.
      if (crossDrawn) {
        ShadeCanvas canvas(window.canvas);
        for (int k = 0; k < 550; ++k)
          horizontal ? canvas.SetShade(95, k, kCoreShade) : canvas.SetShade(k, 79, kCoreShade);
      }
      IntroAnimation animation(window, TestIntroServices(sleeps));
      animation.StartLine(c.line, c.direction);
      for (int step = 0; step < 600; ++step) animation.AdvanceLines();
      // Side pixels at the crossing, and a control point one pixel away.
      const int sideA = horizontal ? IsShade(window.canvas, 95, 78, kSideShade)
                                   : IsShade(window.canvas, 94, 79, kSideShade);
      const int sideB = horizontal ? IsShade(window.canvas, 95, 80, kSideShade)
                                   : IsShade(window.canvas, 96, 79, kSideShade);
      const bool nearSide = horizontal ? IsShade(window.canvas, 96, 78, kSideShade)
                                       : IsShade(window.canvas, 94, 80, kSideShade);
      const bool core = horizontal ? IsShade(window.canvas, 95, 79, kCoreShade)
                                   : IsShade(window.canvas, 95, 79, kCoreShade);
      EXPECT_TRUE(core) << c.name;
      EXPECT_TRUE(nearSide) << c.name;
      EXPECT_EQ(sideA, !crossDrawn) << c.name << (crossDrawn ? " over a core" : " over black");
      EXPECT_EQ(sideB, !crossDrawn) << c.name << (crossDrawn ? " over a core" : " over black");
    }
  }
}

// A line from the right or bottom edge starts on the outer edge W or H,
// beyond the image, and comes into view on the next pixels.
TEST_F(IntroAnimationTest, LineFromTheFarEdgeStartsOutsideTheImage) {
  window.canvas = QImage(540, 480, QImage::Format_RGB32);  // a client area smaller than the frame
  window.canvas.fill(Qt::black);
  IntroAnimation animation(window, TestIntroServices(sleeps));
  animation.StartLine(0, 1);  // core y = 15
  EXPECT_EQ(CountShade(window.canvas, kCoreShade), 0);
  for (int step = 0; step < 9; ++step) animation.AdvanceLines();
  EXPECT_EQ(CountShade(window.canvas, kCoreShade), 0);
  animation.AdvanceLines();  // head at 550 - 11 = 539, the last column of the image
  EXPECT_TRUE(IsShade(window.canvas, 539, 15, kCoreShade));
  EXPECT_EQ(CountShade(window.canvas, kCoreShade), 1);
}

// Phase 1 draws every line across the whole stage and sleeps 2 ms before
// steps 3, 13, 23, ... of each run of steps.
TEST_F(IntroAnimationTest, GrowLinesCrossesTheStageAndPacesTheSteps) {
  std::vector<std::pair<int, int>> draws;  // (range, result)
  auto random = MakeUniformRandom(7);
  IntroServices services{[&](int n) {
                           const int v = random(n);
                           draws.emplace_back(n, v);
                           return v;
                         },
                         [&](int ms) { sleeps.ms.push_back(ms); }};
  IntroAnimation animation(window, services);
  animation.GrowLines();
  // Every core pixel is drawn, apart from the odd one a crossing's side
  // pixel lands on when both lines pass it in the same step.
  int cores = 0, drawn = 0;
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 550; ++x)
      if ((x + 1) % 16 == 0 || (y + 1) % 16 == 0) {
        ++cores;
        drawn += IsShade(window.canvas, x, y, kCoreShade);
      }
  EXPECT_GE(drawn, cores - 40);
  // Draws come in threes: line, direction, number of further steps.
  ASSERT_EQ(draws.size() % 3, 0u);
  int expectedSleeps = 0, steps = 0;
  for (size_t k = 0; k < draws.size(); k += 3) {
    EXPECT_EQ(draws[k].first, 65);
    EXPECT_EQ(draws[k + 1].first, 2);
    const int r = draws[k + 2].second;
    expectedSleeps += r >= 3 ? (r - 3) / 10 + 1 : 0;
    steps += r + 1;
  }
  EXPECT_EQ(sleeps.ms, std::vector<int>(expectedSleeps, 2));
  EXPECT_EQ(window.repaints, steps);
  EXPECT_GE(steps, 550 - 1);
}

// The figure's core pixels brighten one shade a pass from 15 and reach 50 in
// pass 35; its side pixels restart at 3; in pass 15 black pixels beside them
// start to glow.
TEST_F(IntroAnimationTest, FigureBrightensUntilPass35) {
  IntroAnimation animation(window, TestIntroServices(sleeps));
  animation.GrowLines();
  sleeps.ms.clear();
  EXPECT_EQ(animation.LightFigure(), 36);
  EXPECT_TRUE(sleeps.ms.empty());
  const IntroFigure& f = animation.Figure();
  int figureCores = 0, brightest = 0;
  for (int x = 0; x < 550; ++x)
    for (int y = 0; y < 500; ++y) {
      if (InFigure(f, x, y) && OnLineCore(animation.Grid(), x, y)) {
        ++figureCores;
        brightest += IsShade(window.canvas, x, y, 50);
      }
      if (!InFigure(f, x, y)) {
        const QRgb c = window.canvas.pixel(x, y) & 0xFFFFFFu;
        ASSERT_TRUE(c == 0 || c == IntroShade(1) || c == IntroShade(2) || c == IntroShade(3))
            << x << "," << y;
      }
    }
  EXPECT_GT(figureCores, 300);
  EXPECT_GE(brightest, figureCores - 10);
  // Side pixels inside the figure: 3 in pass 0 and in pass 1, then one shade
  // a pass up to 37.
  EXPECT_GT(CountShade(window.canvas, 37), 300);
  EXPECT_EQ(CountShade(window.canvas, 38), 0);
  // Black pixels next to them that glowed in pass 15 and stay outside the figure.
  bool glow = false;
  for (int x = 0; x < 550 && !glow; ++x)
    for (int y = 0; y < 500 && !glow; ++y)
      glow = !InFigure(f, x, y) && IsShade(window.canvas, x, y, 3);
  EXPECT_TRUE(glow);
}

TEST_F(IntroAnimationTest, FigureCrossingNoLineEndsAfterPass0) {
  IntroAnimation animation(window, TestIntroServices(sleeps));
  EXPECT_EQ(animation.LightFigure(), 1);
  QImage black(550, 500, QImage::Format_RGB32);
  black.fill(Qt::black);
  EXPECT_EQ(window.canvas, black);
}

// Phase 3 lights the emblem along its line cores, pausing 40 ms after each
// pass, and stops after the first pass that lights nothing.
TEST_F(IntroAnimationTest, EmblemFillsAndStopsAfterAQuietPass) {
  IntroAnimation animation(window, TestIntroServices(sleeps));
  animation.GrowLines();
  animation.LightFigure();
  sleeps.ms.clear();
  QImage before = window.canvas.copy();
  std::vector<bool> passChanged;
  window.onRepaint = [&] {
    passChanged.push_back(window.canvas != before);
    before = window.canvas.copy();
  };
  const int passes = animation.SpreadEmblem();
  ASSERT_EQ(static_cast<int>(passChanged.size()), passes);
  EXPECT_EQ(sleeps.ms, std::vector<int>(passes, 40));
  ASSERT_GE(passes, 3);
  EXPECT_FALSE(passChanged.back()) << "the last pass lights nothing";
  passChanged.pop_back();
  EXPECT_EQ(passChanged, std::vector<bool>(passes - 1, true)) << "every earlier pass lit something";
  // The light reaches the emblem: nearly all its core pixels are lit.
  const IntroFigure& f = animation.Figure();
  int emblemCores = 0, lit = 0;
  for (int x = 0; x < 550; ++x)
    for (int y = 0; y < 500; ++y)
      if (InEmblem(f, x, y) && OnLineCore(animation.Grid(), x, y) && !InFigure(f, x, y)) {
        ++emblemCores;
        lit += IsShade(window.canvas, x, y, 50);
      }
  EXPECT_GT(emblemCores, 1500);
  EXPECT_GE(lit, emblemCores * 97 / 100);
  EXPECT_GT(CountShade(window.canvas, 35), 1000) << "the sides of lit lines dim to shade 35";
}

TEST_F(IntroAnimationTest, PlayPacesThePhases) {
  IntroAnimation animation(window, TestIntroServices(sleeps));
  animation.Play();
  ASSERT_GE(sleeps.ms.size(), 4u);
  EXPECT_EQ(sleeps.ms.back(), 1000);
  const auto pause = std::find(sleeps.ms.begin(), sleeps.ms.end(), 300);
  ASSERT_NE(pause, sleeps.ms.end());
  for (auto it = sleeps.ms.begin(); it != pause; ++it) EXPECT_EQ(*it, 2);
  for (auto it = pause + 1; it + 1 != sleeps.ms.end(); ++it) EXPECT_EQ(*it, 40);
  EXPECT_GT(CountShade(window.canvas, 50), 1000);
}

// The whole intro on its fake stage, saved for viewing when asked for.
TEST_F(IntroAnimationTest, PhasesOnTheStageAsPictures) {
  IntroAnimation animation(window, TestIntroServices(sleeps, 2024));
  animation.GrowLines();
  SaveShot(window.canvas, "phase1");
  EXPECT_EQ(animation.LightFigure(), 36);
  SaveShot(window.canvas, "phase2");
  animation.SpreadEmblem();
  SaveShot(window.canvas, "phase3");
  EXPECT_EQ(window.canvas.size(), QSize(550, 500));
}
