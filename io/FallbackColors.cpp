/*
 * Gives ten fixed colours for 0 to 9 and computed ones for other indices, the same index always
 * giving the same colour.
 */
#include "io/FallbackColors.h"

RgbColor FallbackColor(int n) {
  static constexpr RgbColor kList[] = {MakeColor(0xFF, 0, 0),    MakeColor(0, 0xB0, 0),
                                       MakeColor(0, 0, 0xFF),    MakeColor(0xFF, 0xD0, 0),
                                       MakeColor(0xFF, 0, 0xFF), MakeColor(0, 0xC0, 0xC0),
                                       MakeColor(0xFF, 0x80, 0), MakeColor(0x80, 0, 0xC0),
                                       MakeColor(0x80, 0x40, 0), MakeColor(0x80, 0x80, 0x80)};
  constexpr int kListSize = sizeof kList / sizeof kList[0];
  if (n >= 0 && n < kListSize) return kList[n];
  // Unsigned arithmetic wraps, so large and negative n stay well defined.
  const unsigned k = static_cast<unsigned>(n) * 2654435761u;
  return MakeColor(k >> 24, k >> 16, k >> 8);
}
