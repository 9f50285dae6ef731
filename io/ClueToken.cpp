/*
 * Splits a clue token after its leading digits, so "12a" gives Number 12 and Color "a"; the suffix
 * is not checked.
 */
#include "io/ClueToken.h"

std::optional<BlockToken> ParseBlockToken(std::string_view token) {
  size_t digits = 0;
  while (digits < token.size() && token[digits] >= '0' && token[digits] <= '9') ++digits;
  if (digits == 0 || digits > 9) return std::nullopt;
  BlockToken block;
  for (size_t i = 0; i < digits; ++i) block.Number = block.Number * 10 + (token[i] - '0');
  block.Color = std::string(token.substr(digits));
  return block;
}
