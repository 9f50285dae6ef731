/*
 * Turns colour text into RgbColor values. Both lookups work with a 0xRRGGBB integer and split it
 * into channels at the end; NamedColor passes "#" forms on to ParseHexColor and looks up other
 * words in a fixed table. Text that fits neither gives nullopt, leaving the caller to decide what
 * to use instead.
 */
#include "io/ColorNames.h"

#include <cctype>
#include <string>

namespace {

// The result is -1 for a character that is no hex digit; ParseHexColor relies on it being
// negative.
int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Names must be lower case and without spaces, because NamedColor normalises the word before
// comparing.
struct NameAndColor {
  const char* name;
  std::uint32_t rgb;  // 0xRRGGBB
};

// The common colour words of the X colour database (its values, which
// differ from the web's for a few words such as green and grey).
constexpr NameAndColor kNames[] = {
    {"black", 0x000000},      {"white", 0xFFFFFF},      {"red", 0xFF0000},
    {"green", 0x00FF00},      {"blue", 0x0000FF},       {"yellow", 0xFFFF00},
    {"cyan", 0x00FFFF},       {"magenta", 0xFF00FF},    {"orange", 0xFFA500},
    {"brown", 0xA52A2A},      {"pink", 0xFFC0CB},       {"purple", 0xA020F0},
    {"violet", 0xEE82EE},     {"gray", 0xBEBEBE},       {"grey", 0xBEBEBE},
    {"lightgray", 0xD3D3D3},  {"lightgrey", 0xD3D3D3},  {"darkgray", 0xA9A9A9},
    {"darkgrey", 0xA9A9A9},   {"navy", 0x000080},       {"maroon", 0xB03060},
    {"gold", 0xFFD700},       {"beige", 0xF5F5DC},      {"tan", 0xD2B48C},
    {"khaki", 0xF0E68C},      {"salmon", 0xFA8072},     {"coral", 0xFF7F50},
    {"tomato", 0xFF6347},     {"turquoise", 0x40E0D0},  {"olive", 0x808000},
    {"lime", 0x00FF00},       {"teal", 0x008080},       {"silver", 0xC0C0C0},
    {"darkred", 0x8B0000},    {"darkgreen", 0x006400},  {"darkblue", 0x00008B},
    {"lightblue", 0xADD8E6},  {"lightgreen", 0x90EE90}, {"skyblue", 0x87CEEB},
    {"orchid", 0xDA70D6},     {"plum", 0xDDA0DD},       {"chocolate", 0xD2691E},
    {"sienna", 0xA0522D},     {"peru", 0xCD853F},       {"wheat", 0xF5DEB3},
    {"ivory", 0xFFFFF0},      {"darkorange", 0xFF8C00}, {"forestgreen", 0x228B22},
    {"seagreen", 0x2E8B57},   {"royalblue", 0x4169E1},  {"steelblue", 0x4682B4},
    {"indigo", 0x4B0082},     {"crimson", 0xDC143C},    {"firebrick", 0xB22222},
    {"hotpink", 0xFF69B4},    {"deeppink", 0xFF1493},   {"lavender", 0xE6E6FA},
    {"aquamarine", 0x7FFFD4}, {"darkviolet", 0x9400D3}, {"yellowgreen", 0x9ACD32},
};

RgbColor FromRgb(std::uint32_t rgb) {
  return MakeColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

std::optional<RgbColor> ParseHexColor(std::string_view digits) {
  if (digits.size() != 3 && digits.size() != 6) return std::nullopt;
  std::uint32_t rgb = 0;
  for (char ch : digits) {
    const int d = HexDigit(ch);
    if (d < 0) return std::nullopt;
    // Each digit pushes the earlier ones up four bits; six digits fill 24 bits, so nothing
    // overflows.
    rgb = rgb << 4 | d;
    if (digits.size() == 3) rgb = rgb << 4 | d;  // "F80" means "FF8800"
  }
  return FromRgb(rgb);
}

std::optional<RgbColor> NamedColor(std::string_view word) {
  if (!word.empty() && word[0] == '#') {
    // Seven characters means the hash and six digits, so the three-digit form that ParseHexColor
    // takes is refused here.
    if (word.size() != 7) return std::nullopt;
    return ParseHexColor(word.substr(1));
  }
  std::string lower;
  // Spaces are dropped and letters lowered to match the table's spelling, so "Light Blue" finds
  // "lightblue"; the unsigned cast keeps tolower defined for bytes above 127.
  for (char ch : word)
    if (ch != ' ') lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const NameAndColor& n : kNames)
    if (lower == n.name) return FromRgb(n.rgb);
  return std::nullopt;
}
