#pragma once
// Small helpers shared by the file-format tests.
#include <string>
#include <vector>

#include "io/ReadResult.h"

inline TBytes BytesOf(const std::string& text) { return TBytes(text.begin(), text.end()); }

// A matrix from rows of text: digits are values, "?" is undetermined.
inline parr2 GridOf(const std::vector<std::string>& rows) {
  parr2 m;
  for (const std::string& row : rows) {
    parr1 line;
    for (char ch : row) line.push_back(ch == '?' ? 255 : static_cast<std::uint8_t>(ch - '0'));
    m.push_back(line);
  }
  return m;
}

// One text grid line per clue-grid row, cells joined by "|".
inline std::vector<std::string> Joined(const std::vector<std::vector<std::string>>& cells) {
  std::vector<std::string> out;
  for (const auto& row : cells) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) line += (i ? "|" : "") + row[i];
    out.push_back(line);
  }
  return out;
}

// A clue-number or colour matrix in the same "|" notation.
inline std::vector<std::string> Joined(const parr2& m) {
  std::vector<std::vector<std::string>> cells;
  for (const parr1& row : m) {
    cells.emplace_back();
    for (std::uint8_t v : row) cells.back().push_back(std::to_string(v));
  }
  return Joined(cells);
}
