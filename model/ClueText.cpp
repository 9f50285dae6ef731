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
    if (std::isdigit(ch))
      digit = ch - '0';
    else if (base == 16 && std::isxdigit(ch))
      digit = std::tolower(ch) - 'a' + 10;
    else
      return std::nullopt;
    value = value * base + digit;
    if (value > 0xFFFFFFFFLL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < -2147483648LL || (base == 10 && value > 2147483647LL)) return std::nullopt;
  return value;
}

namespace {
bool ReadClue(const std::string& text, ClueValues values, std::uint8_t& number) {
  const std::optional<long long> value = ParseClueInteger(text);
  if (!value || (values == ClueValues::Bytes && (*value < 0 || *value > 255))) return false;
  number = static_cast<std::uint8_t>(*value & 0xFF);
  return true;
}
}  // namespace

bool ReadClueTexts(Puzzle& puzzle, const ClueTextGetter& rowClueText,
                   const ClueTextGetter& colClueText, ClueValues values) {
  // The bounds guard a record whose matrices do not match its counts; the
  // build refuses such a record right after.
  for (int r = 0; r < puzzle.RowCount && r < MatrixRows(puzzle.RowNumbers); ++r)
    for (int k = 0; k < puzzle.RowClueDepth && k < MatrixCols(puzzle.RowNumbers); ++k)
      if (!ReadClue(rowClueText(k, r), values, puzzle.RowNumbers[r][k])) return false;
  for (int k = 0; k < puzzle.ColumnClueDepth && k < MatrixRows(puzzle.ColNumbers); ++k)
    for (int c = 0; c < puzzle.ColCount && c < MatrixCols(puzzle.ColNumbers); ++c)
      if (!ReadClue(colClueText(c, k), values, puzzle.ColNumbers[k][c])) return false;
  return true;
}
