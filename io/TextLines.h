#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/ReadResult.h"

// The lines of a text file. A line ends at LF; a CR before the LF belongs to
// the line end. A last line without LF counts; the empty rest after a final
// LF does not. Lines are found on demand from a cursor, so a file of
// millions of empty lines costs no memory beyond its bytes: reaching the
// next or previous line is cheap, a far jump walks the lines between.
class TextLines {
 public:
  explicit TextLines(const Bytes& bytes);
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // Line i, 0-based, i < size(); valid while the bytes live.
  std::string_view operator[](size_t i) const;

 private:
  std::string_view all_;
  size_t count_ = 0;
  mutable size_t index_ = 0;  // the line the cursor is on
  mutable size_t start_ = 0;  // where that line starts
};

inline TextLines SplitLines(const Bytes& bytes) { return TextLines(bytes); }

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
