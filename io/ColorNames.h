#pragma once
#include <optional>
#include <string_view>

#include "model/Colors.h"

// "RGB" or "RRGGBB" hexadecimal digits (no prefix) as a colour value.
std::optional<RgbColor> ParseHexColor(std::string_view digits);

// A colour word as X window systems name them ("red", "orange",
// "lightblue"...), any letter case, or "#RRGGBB".
std::optional<RgbColor> NamedColor(std::string_view word);
