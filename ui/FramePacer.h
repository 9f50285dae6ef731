#pragma once
#include <cstdint>

// Lets work that reaches the screen (pushing a picture, pumping window
// messages) through at most once per display frame while a build runs, so
// that its cost follows the clock and not the number of cells decided.
class FramePacer {
 public:
  static constexpr std::uint32_t kFrameMs = 16;  // one frame at 60 Hz

  // True when no update was let through yet, after Release(), or when a
  // frame has passed since the last one; the update is then counted as done.
  bool Take(std::uint32_t nowMs) {
    if (!due_ && nowMs - lastMs_ < kFrameMs) return false;
    due_ = false;
    lastMs_ = nowMs;
    return true;
  }
  // The next Take lets its update through whatever the time.
  void Release() { due_ = true; }
  // An update went through at nowMs without Take (a question, a full
  // repaint): the next waits a frame from then.
  void Passed(std::uint32_t nowMs) {
    due_ = false;
    lastMs_ = nowMs;
  }

 private:
  bool due_ = true;
  std::uint32_t lastMs_ = 0;
};
