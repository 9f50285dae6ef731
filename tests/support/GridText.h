#pragma once
// Matrices and clue texts written as text rows, for the file tests of both
// test programs. Header-only and free of Qt, so the core tests can use it.
#include <string>
#include <vector>

#include "model/Puzzle.h"

// A matrix from rows of text: digits are values, "?" is undetermined.
inline ByteGrid GridOf(const std::vector<std::string>& rows) {
  ByteGrid m;
  for (const std::string& row : rows) {
    ByteRow line;
    for (char ch : row) line.push_back(ch == '?' ? 255 : static_cast<std::uint8_t>(ch - '0'));
    m.push_back(line);
  }
  return m;
}

// The rows of text GridOf reads back into the same matrix.
inline std::vector<std::string> GridRows(const ByteGrid& m) {
  std::vector<std::string> rows;
  for (const ByteRow& line : m) {
    std::string row;
    for (std::uint8_t v : line) row += v == 255 ? '?' : static_cast<char>('0' + v);
    rows.push_back(row);
  }
  return rows;
}

// One text line per clue-grid row, cells joined by "|".
inline std::vector<std::string> Joined(const std::vector<std::vector<std::string>>& cells) {
  std::vector<std::string> out;
  for (const auto& row : cells) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) line += (i ? "|" : "") + row[i];
    out.push_back(line);
  }
  return out;
}
