#pragma once
#include "io/ReadResult.h"

// webpbn XML: <puzzleset> holding <puzzle type="grid"> elements; the first
// is read. Colours are declared as <color name=".." char="..">RGB</color>
// (3 or 6 hex digits; black and white are known without declaration); the
// puzzle's backgroundcolor (default white) becomes palette entry 0 and its
// defaultcolor (default black), the colour of a <count> without one, entry
// 1; the other colours follow in declaration order. Clues come from
// <clues type="rows"|"columns"> <line> <count color="..">N</count>, or,
// where they are missing, from the <solution type="goal"> image, which is
// also returned as the goal. Errors name the file line of the element.
ReadResult<LoadedPuzzle> ParseWebpbnXml(const Bytes& bytes);

// The puzzle as webpbn XML: palette entries 0 .. ColorCount-1 as colours,
// the non-zero clue numbers of every line with their colours, and the
// picture as a goal image when no cell of it is undetermined. Reading the
// result back gives the same clues (aligned as the readers align them),
// palette and, as goal, picture.
Bytes WriteWebpbnXml(const Puzzle& p);
