#pragma once
#include <functional>
#include <vector>

#include "intro/IntroServices.h"
#include "intro/IntroWindow.h"

// A main window reduced to what the intro touches: plain state and an image
// the size of its frame, as on a platform without window decorations.
class FakeIntroWindow : public IntroWindow {
 public:
  QRect geometry{40, 30, 700, 620};
  QSize screen{1280, 1024};
  bool menusVisible = true;
  bool gridsVisible = true;
  QColor color{240, 240, 240};
  bool canvasShown = false;
  QImage canvas;
  int repaints = 0;
  std::function<void()> onRepaint;  // lets a test look at the stage mid-intro

  QRect OuterGeometry() const override { return geometry; }
  void SetOuterGeometry(const QRect& frame) override { geometry = frame; }
  QSize ScreenSize() const override { return screen; }
  void SetMenusVisible(bool visible) override { menusVisible = visible; }
  void SetGridsVisible(bool visible) override { gridsVisible = visible; }
  QColor WindowColor() const override { return color; }
  void SetWindowColor(const QColor& c) override { color = c; }
  void SetIntroCanvasShown(bool shown) override {
    canvasShown = shown;
    canvas = shown ? QImage(geometry.size(), QImage::Format_RGB32) : QImage();
    if (shown) canvas.fill(color);
  }
  QImage& IntroCanvas() override { return canvas; }
  void RepaintNow() override {
    ++repaints;
    if (onRepaint) onRepaint();
  }

  // A black stage of the given size with the canvas shown, as after
  // PrepareIntro.
  static void MakeStage(FakeIntroWindow& w, int width = 550, int height = 500) {
    w.geometry = QRect(0, 0, width, height);
    w.color = Qt::black;
    w.SetIntroCanvasShown(true);
  }
};

// Services for tests: a fixed random sequence and sleeps that only record.
struct RecordedSleeps {
  std::vector<int> ms;
};
inline IntroServices TestIntroServices(RecordedSleeps& sleeps, std::uint32_t seed = 12345) {
  return {MakeUniformRandom(seed), [&sleeps](int ms) { sleeps.ms.push_back(ms); }};
}
