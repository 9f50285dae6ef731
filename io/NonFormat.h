#pragma once
#include "io/ReadResult.h"

// Steve Simpson's .non text format: "width N" and "height N" (or "columns N"
// and "rows N"), then the blocks "rows" and "columns", one line per picture
// line with comma- or blank-separated rules; "0" or an empty line is a line
// without clues. The colour extension declares "color a #ff0000" and writes
// rules such as "3a,1b"; a rule without a letter is black. A "goal" line
// gives the solution, from which missing clue blocks are derived. Unknown
// lines (title, copyright...) are ignored. Errors name the file line.
ReadResult<LoadedPuzzle> ParseNon(const Bytes& bytes);
