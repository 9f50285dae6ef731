#pragma once
#include "io/ReadResult.h"

// The foreign plain-text format (.cwd): the numbers of picture rows and
// columns (each the first number of its line, blank lines before them
// skipped), one line of clues per row, one separator line, one line per
// column. Row clues come out right-aligned and column clues bottom-aligned,
// two colours (background without colour, black), every clue colour 1,
// picture undetermined.
//
// Refused, with the 1-based file line in the message, before anything
// changes: a count outside 1..127, a token that is not a decimal integer of
// at most 32 characters, a line with more than 127 numbers, a row or column
// line without a non-zero number, a missing line or separator.
ReadResult<LoadedPuzzle> ParseCwd(const Bytes& bytes);
