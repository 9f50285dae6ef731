/*
 * Cuts the bytes of a text file into lines and lines into tokens, and turns tokens into numbers or
 * message snippets. TextLines counts its lines once in the constructor and then finds each one by
 * moving a cursor. Lines, tokens and trimmed texts are views, so the bytes must outlive them; only
 * Quoted makes a copy.
 */
#include "io/TextLines.h"

#include <algorithm>

TextLines::TextLines(const Bytes& bytes)
    : all_(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {
  for (size_t at = 0; at < all_.size(); ++count_) {
    const size_t end = all_.find('\n', at);
    at = end == std::string_view::npos ? all_.size() : end + 1;
  }
}

// Moves the cursor although the method is const, so one TextLines must not be shared between
// threads without a lock.
std::string_view TextLines::operator[](size_t i) const {
  while (index_ < i) {
    start_ = all_.find('\n', start_) + 1;
    ++index_;
  }
  while (index_ > i) {
    // The previous line ends just before this one starts.
    const size_t lf = start_ - 1;
    // With lf at 0 the previous line is the empty first one; lf - 1 would wrap around and make
    // rfind search the whole text.
    const size_t before = lf == 0 ? std::string_view::npos : all_.rfind('\n', lf - 1);
    start_ = before == std::string_view::npos ? 0 : before + 1;
    --index_;
  }
  size_t end = all_.find('\n', start_);
  if (end == std::string_view::npos) end = all_.size();
  std::string_view line = all_.substr(start_, end - start_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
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
    // From 10^17 on, another digit would reach 10^18, so the value sticks there and cannot
    // overflow.
    value = value >= kSaturation / 10 ? kSaturation : value * 10 + digit;
    // Kept apart from value, so it stays exact after saturation: "300" gives 44, and "-1" gives
    // 255 through the negation below.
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
