#include "cli/ScriptedHost.h"

const char* const kNextVariantQuestion = "Найти следующий вариант?";

ScriptedHost::ScriptedHost(const Puzzle& puzzle, unsigned maxSolutions, bool keepTrace)
    : puzzle_(puzzle), maxSolutions_(maxSolutions), keepTrace_(keepTrace) {}

bool ScriptedHost::Confirm(const std::string& text) {
  if (text != kNextVariantQuestion) {
    // A trace confirmation: the build goes on line after line.
    if (keepTrace_) trace_.push_back(text);
    return true;
  }
  solutions_.push_back(puzzle_.Picture);
  if (maxSolutions_ != 0 && solutions_.size() >= maxSolutions_) {
    stoppedAtLimit_ = true;
    return false;
  }
  return true;
}

std::uint32_t ScriptedHost::NowMs() {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}
