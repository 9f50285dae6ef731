#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "io/ReadResult.h"

// A block as the text formats write it: a decimal length directly followed
// by an optional colour designation ("3", "12a").
struct BlockToken {
  long long Number = 0;
  std::string Color;  // empty: the default colour
};

// nullopt when the token does not start with a digit or the number is
// longer than 9 digits.
std::optional<BlockToken> ParseBlockToken(std::string_view token);
