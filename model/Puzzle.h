#pragma once
#include <array>
#include <cstdint>

#include "model/Colors.h"
#include "model/Matrix.h"

// The one puzzle the program edits and solves.
struct TJP {
  std::uint8_t RowCount = 0;   // picture rows
  std::uint8_t ColCount = 0;   // picture columns
  std::uint8_t DRowCount = 0;  // clue rows above the picture
  std::uint8_t DColCount = 0;  // clue columns left of the picture
  parr2 RowNumbers;            // RowCount x DColCount, 0 = no number
  parr2 ColNumbers;            // DRowCount x ColCount, 0 = no number
  std::uint8_t ColorCount = 0; // palette entries in use, background included
  std::array<TColor, 256> Palette{};
  parr2 RowColors;             // colour index of each row clue cell
  parr2 ColColors;             // colour index of each column clue cell
  parr2 Picture;               // RowCount x ColCount; 255 = undetermined
};

// Counts of a puzzle on a first start, taken from the main window's design.
constexpr std::uint8_t kDefaultRowCount = 8;
constexpr std::uint8_t kDefaultColCount = 10;
constexpr std::uint8_t kDefaultDRowCount = 3;
constexpr std::uint8_t kDefaultDColCount = 4;
// The largest count any dimension or the palette may have.
constexpr int kMaxCount = 127;

// Shapes the five matrices after the counts, keeping the common part; new
// cells are 0, then every clue colour 0 becomes 1.
void ResizePuzzle(TJP& p);

// Releases the five matrices.
void FreePuzzle(TJP& p);

// The two-colour palette of a fresh start: white background, black, entries
// 2..254 without colour, 255 (undetermined) white.
void SetStartupPalette(TJP& p);

// Every picture cell := undetermined.
void MarkAllUndetermined(TJP& p);

// The start-up puzzle for the given counts: shaped, all undetermined, with
// the start-up palette.
void InitStartupPuzzle(TJP& p, std::uint8_t rows, std::uint8_t cols, std::uint8_t drows,
                       std::uint8_t dcols);
