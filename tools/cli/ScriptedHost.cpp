#include "cli/ScriptedHost.h"

const char* const kNextVariantQuestion = "Найти следующий вариант?";

TScriptedHost::TScriptedHost(const TJP& jp, unsigned maxSolutions, bool keepTrace)
    : jp_(jp), maxSolutions_(maxSolutions), keepTrace_(keepTrace) {}

bool TScriptedHost::Confirm(const std::string& text) {
  if (text != kNextVariantQuestion) {
    // A trace confirmation: the build goes on line after line.
    if (keepTrace_) trace_.push_back(text);
    return true;
  }
  solutions_.push_back(jp_.Picture);
  if (maxSolutions_ != 0 && solutions_.size() >= maxSolutions_) {
    stoppedAtLimit_ = true;
    return false;
  }
  return true;
}

std::uint32_t TScriptedHost::NowMs() {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}
