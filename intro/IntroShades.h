#pragma once
#include <cstdint>

// The intro's dark red shades as 0x00RRGGBB, indexed 1 .. 50: 1 for the sides
// of the grid lines, 2 for their cores, 3 .. 50 brightening towards 50.
constexpr int kSideShade = 1;
constexpr int kCoreShade = 2;
constexpr int kBrightestShade = 50;

constexpr std::uint32_t Rgb(int r, int g, int b) {
  return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

constexpr std::uint32_t IntroShade(int k) {
  if (k < kSideShade) k = kSideShade;  // keeps any index inside the table
  if (k > kBrightestShade) k = kBrightestShade;
  if (k == kSideShade) return Rgb(20, 13, 13);
  if (k == kCoreShade) return Rgb(48, 15, 15);
  return Rgb(2 * k + 18, 13, 13);
}
