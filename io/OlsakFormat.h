#pragma once
#include "io/ReadResult.h"

// Olsak's .g text format: free comment lines until the first line starting
// with "#" or ":"; after a "#" line, colour declarations
// "c:o  #rrggbb|name  comment" ("0" declares the background, "1" the colour
// of blocks without a letter, black when not declared); then a ":" line
// opening the row block, a ":" line opening the column block and an
// optional ":" line ending it. Each block line lists numbers with an
// optional colour letter ("3 1r 2"). Errors name the file line.
ReadResult<LoadedPuzzle> ParseOlsakG(const Bytes& bytes);
