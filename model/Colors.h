#pragma once
#include <cstdint>

// A colour value as the puzzle stores it: 0x00BBGGRR, or kNoColor for a
// palette entry that was never given a colour.
using RgbColor = std::uint32_t;

constexpr RgbColor kNoColor = 0x1FFFFFFF;
constexpr RgbColor kWhite = 0x00FFFFFF;
constexpr RgbColor kBlack = 0x00000000;
constexpr RgbColor kSilver = 0x00C0C0C0;
constexpr RgbColor kGrey = 0x00808080;

// Colour index of a picture cell whose colour is not known yet.
constexpr std::uint8_t kUndetermined = 255;
// Colour index of the background.
constexpr std::uint8_t kBackground = 0;

constexpr std::uint8_t RedOf(RgbColor c) { return c & 0xFF; }
constexpr std::uint8_t GreenOf(RgbColor c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(RgbColor c) { return (c >> 16) & 0xFF; }
constexpr RgbColor MakeColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return RgbColor(r) | (RgbColor(g) << 8) | (RgbColor(b) << 16);
}
