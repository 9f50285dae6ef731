#pragma once
#include <array>
#include <cstdint>

#include "model/Colors.h"
#include "model/Matrix.h"

// The one puzzle the program edits and solves.
struct Puzzle {
  std::uint8_t RowCount = 0;         // picture rows
  std::uint8_t ColCount = 0;         // picture columns
  std::uint8_t ColumnClueDepth = 0;  // clue rows above the picture
  std::uint8_t RowClueDepth = 0;     // clue columns left of the picture
  ByteGrid RowNumbers;               // RowCount x RowClueDepth, 0 = no number
  ByteGrid ColNumbers;               // ColumnClueDepth x ColCount, 0 = no number
  std::uint8_t ColorCount = 0;       // palette entries in use, background included
  std::array<RgbColor, 256> Palette{};
  ByteGrid RowColors;  // colour index of each row clue cell
  ByteGrid ColColors;  // colour index of each column clue cell
  ByteGrid Picture;    // RowCount x ColCount; 255 = undetermined
};

// Counts of a puzzle on a first start, taken from the main window's design.
constexpr std::uint8_t kDefaultRowCount = 8;
constexpr std::uint8_t kDefaultColCount = 10;
constexpr std::uint8_t kDefaultColumnClueDepth = 3;
constexpr std::uint8_t kDefaultRowClueDepth = 4;
// The largest count any dimension or the palette may have.
constexpr int kMaxCount = 127;

// Shapes the five matrices after the counts, keeping the common part; new
// cells are 0, then every clue colour 0 becomes 1.
void ResizePuzzle(Puzzle& p);

// Releases the five matrices.
void FreePuzzle(Puzzle& p);

// The two-colour palette of a fresh start: white background, black, entries
// 2..254 without colour, 255 (undetermined) white.
void SetStartupPalette(Puzzle& p);

// The colour a clue or picture cell of this colour index shows: its palette
// entry for an index the puzzle uses (and for undetermined), no colour for an
// index at or above ColorCount, which lowering the colour count leaves behind.
RgbColor ShownColor(const Puzzle& p, std::uint8_t index);

// Every picture cell := undetermined.
void MarkAllUndetermined(Puzzle& p);

// The start-up puzzle for the given counts: shaped, all undetermined, with
// the start-up palette.
void InitStartupPuzzle(Puzzle& p, std::uint8_t rows, std::uint8_t cols, std::uint8_t clueRows,
                       std::uint8_t clueCols);
