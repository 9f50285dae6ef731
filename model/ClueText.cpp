#include "model/ClueText.h"

#include <cctype>

std::optional<long long> ParseClueInteger(const std::string& text) {
  if (text.empty()) return 0;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    int digit;
    if (std::isdigit(ch)) digit = ch - '0';
    else if (base == 16 && std::isxdigit(ch)) digit = std::tolower(ch) - 'a' + 10;
    else return std::nullopt;
    value = value * base + digit;
    if (value > 0xFFFFFFFFLL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < -2147483648LL || (base == 10 && value > 2147483647LL)) return std::nullopt;
  return value;
}
