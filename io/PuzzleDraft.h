#pragma once
#include <optional>
#include <string>
#include <vector>

#include "io/ReadResult.h"

// What a clue-list format (webpbn XML, .non, Olsak .g) reads before it
// becomes a puzzle: lines of coloured clues and a palette.

struct TClue {
  int Number = 0;
  int Color = 1;  // palette index, 1 or more
};
using TClueLine = std::vector<TClue>;

struct TPuzzleDraft {
  std::vector<TClueLine> Rows;  // top to bottom, clues left to right
  std::vector<TClueLine> Cols;  // left to right, clues top to bottom
  // 1-based file line of each row/column line, 0 when not known; for messages.
  std::vector<int> RowLines;
  std::vector<int> ColLines;
  std::vector<TColor> Palette;  // [0] background
  std::optional<parr2> Goal;    // solution picture, palette indices
};

// Places the clues the way the .cwd import does: row clues right-aligned
// and column clues bottom-aligned in grids just wide and tall enough, each
// clue cell with its colour, picture undetermined. Refuses more than 127
// rows, columns, clues in a line or palette entries, no row or no column,
// and a block longer than its line.
TResult<TLoadedPuzzle> BuildFromDraft(const TPuzzleDraft& draft);

// The clues a finished picture gives its rows and its columns.
std::vector<TClueLine> CluesOfRows(const parr2& picture);
std::vector<TClueLine> CluesOfCols(const parr2& picture);

// The palette of a file being read. Colours are named by a key (a webpbn
// colour name, a .non or .g colour letter). Declared colours take indices
// in declaration order; a colour first met in use without declaration is
// added then, when the format knows a value for it.
class TPaletteBuilder {
 public:
  void SetBackground(const std::string& key, TColor value);
  // Declares key unless it already has an index (the background included).
  void Declare(const std::string& key, TColor value);
  bool Has(const std::string& key) const;
  // The index of key, adding it with fallback when it is new; nullopt for a
  // new key without fallback.
  std::optional<int> Use(const std::string& key, std::optional<TColor> fallback = std::nullopt);
  const std::vector<TColor>& Palette() const { return values_; }

 private:
  std::vector<std::string> keys_{""};
  std::vector<TColor> values_{kWhite};
};
