#pragma once
// Small helpers shared by the file-format tests.
#include <string>
#include <vector>

#include "io/ReadResult.h"
#include "support/GridText.h"

inline Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A clue-number or colour matrix in the "|" notation of the clue texts.
inline std::vector<std::string> Joined(const ByteGrid& m) {
  std::vector<std::vector<std::string>> cells;
  for (const ByteRow& row : m) {
    cells.emplace_back();
    for (std::uint8_t v : row) cells.back().push_back(std::to_string(v));
  }
  return Joined(cells);
}
