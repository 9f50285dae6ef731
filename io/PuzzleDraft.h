#pragma once
#include <optional>
#include <string>
#include <vector>

#include "io/ReadResult.h"
#include "model/PictureClues.h"

// What a clue-list format (webpbn XML, .non, Olsak .g) reads before it
// becomes a puzzle: lines of coloured clues and a palette.

struct PuzzleDraft {
  std::vector<ClueLine> Rows;  // top to bottom, clues left to right
  std::vector<ClueLine> Cols;  // left to right, clues top to bottom
  // 1-based file line of each row/column line, 0 when not known; for messages.
  std::vector<int> RowLines;
  std::vector<int> ColLines;
  std::vector<RgbColor> Palette;  // [0] background
  std::optional<ByteGrid> Goal;   // solution picture, palette indices
};

// Places the clues the way the .cwd import does: row clues right-aligned
// and column clues bottom-aligned in grids just wide and tall enough, each
// clue cell with its colour, picture undetermined. Refuses more than 127
// rows, columns, clues in a line or palette entries, no row or no column,
// and a block longer than its line.
ReadResult<LoadedPuzzle> BuildFromDraft(const PuzzleDraft& draft);

// The palette of a file being read. Colours are named by a key (a webpbn
// colour name, a .non or .g colour letter). Declared colours take indices
// in declaration order; a colour first met in use without declaration is
// added then, when the format knows a value for it.
class PaletteBuilder {
 public:
  void SetBackground(const std::string& key, RgbColor value);
  // Declares key unless it already has an index (the background included).
  void Declare(const std::string& key, RgbColor value);
  bool Has(const std::string& key) const;
  // The index of key, adding it with fallback when it is new; nullopt for a
  // new key without fallback.
  std::optional<int> Use(const std::string& key, std::optional<RgbColor> fallback = std::nullopt);
  const std::vector<RgbColor>& Palette() const { return values_; }

 private:
  std::vector<std::string> keys_{""};
  std::vector<RgbColor> values_{kWhite};
};
