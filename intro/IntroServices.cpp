/*
 * Builds the intro's random source and its real-time wait as plain callables.
 */
#include "intro/IntroServices.h"

#include <chrono>
#include <memory>
#include <random>
#include <thread>

std::function<int(int)> MakeUniformRandom(std::uint32_t seed) {
  // Shared ownership keeps the engine alive as long as the returned function, and copies of that
  // function advance one common sequence.
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine](int n) {
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(*engine);
  };
}

IntroServices ProductionIntroServices() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto seed = static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  return {MakeUniformRandom(seed),
          [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }};
}
