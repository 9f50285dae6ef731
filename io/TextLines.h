#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/ReadResult.h"

// The lines of a text file. A line ends at LF; a CR before the LF belongs to
// the line end. A last line without LF counts; the empty rest after a final
// LF does not.
std::vector<std::string_view> SplitLines(const Bytes& bytes);

// Blank within a line: any character with a code up to 32 (CR and stray
// control characters included).
inline bool IsBlank(char ch) { return static_cast<unsigned char>(ch) <= 32; }

// The blank-separated tokens of a line.
std::vector<std::string_view> Tokens(std::string_view line);

// The line without blanks at both ends.
std::string_view Trim(std::string_view s);

// A decimal integer token: optional sign and digits, at most 32 characters.
struct Decimal {
  long long Value;       // saturated at +-10^18, for range checks
  std::uint8_t LowByte;  // the low 8 bits of the exact value
};
std::optional<Decimal> ParseDecimal(std::string_view token);

// A shortened copy of a token for messages.
std::string Quoted(std::string_view token);
