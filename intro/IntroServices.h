#pragma once
#include <cstdint>
#include <functional>

// Randomness and waiting, handed to the intro so that tests can fix the
// random sequence and skip the sleeps.
struct IntroServices {
  // A uniformly drawn integer from 0 .. n - 1, for n >= 1.
  std::function<int(int n)> randomBelow;
  // Blocks the calling thread for the given number of milliseconds.
  std::function<void(int ms)> sleepMs;
};

// A uniform generator started from the given seed.
std::function<int(int)> MakeUniformRandom(std::uint32_t seed);

// Seeded from the clock and sleeping for real: what the program uses.
IntroServices ProductionIntroServices();
