#pragma once
#include <optional>
#include <string>

// Converts the text of a clue cell to an integer the way the platform's
// integer conversion does: leading blanks, an optional sign, then decimal
// digits, or hexadecimal after "$" or "0x". Anything else (trailing
// characters included) is not a number. An empty text is no clue and gives 0.
// Values that do not fit 32 bits are not numbers.
std::optional<long long> ParseClueInteger(const std::string& text);
