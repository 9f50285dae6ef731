#include "io/TextLines.h"

#include <algorithm>

std::vector<std::string_view> SplitLines(const Bytes& bytes) {
  std::vector<std::string_view> lines;
  const char* data = reinterpret_cast<const char*>(bytes.data());
  const std::string_view all(data, bytes.size());
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find('\n', start);
    const size_t next = end == std::string_view::npos ? all.size() : end + 1;
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = next;
  }
  return lines;
}

std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<Decimal> ParseDecimal(std::string_view token) {
  if (token.empty() || token.size() > 32) return std::nullopt;
  size_t i = 0;
  bool negative = false;
  if (token[0] == '+' || token[0] == '-') {
    negative = token[0] == '-';
    ++i;
  }
  if (i == token.size()) return std::nullopt;
  constexpr long long kSaturation = 1000000000000000000LL;
  long long value = 0;
  unsigned low = 0;
  for (; i < token.size(); ++i) {
    const char ch = token[i];
    if (ch < '0' || ch > '9') return std::nullopt;
    const int digit = ch - '0';
    value = value >= kSaturation / 10 ? kSaturation : value * 10 + digit;
    low = (low * 10 + digit) & 0xFF;
  }
  if (negative) {
    value = -value;
    low = (256 - low) & 0xFF;
  }
  return Decimal{value, static_cast<std::uint8_t>(low)};
}

std::string Quoted(std::string_view token) {
  constexpr size_t kMax = 40;
  size_t cut = std::min(token.size(), kMax);
  // Never split a UTF-8 character.
  while (cut < token.size() && cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xC0) == 0x80)
    --cut;
  std::string s(token.substr(0, cut));
  if (cut < token.size()) s += "...";
  return "«" + s + "»";
}
