#pragma once
#include <vector>

#include "io/ReadResult.h"

// Takes a read puzzle over into the program's record: counts, colour count,
// palette entries 0 .. ColorCount-1, clue numbers and colours, picture.
// Palette entries from ColorCount on keep the target's values. The caller
// runs "Новый" on the target first and fills the clue grids from the texts.
void ApplyLoadedPuzzle(Puzzle& target, const LoadedPuzzle& loaded);

// What a native read leaves behind when the file ends early: the palette
// entries read so far, then counts 2 x 2 with one clue row and column and
// two colours, matrices shaped for them. The caller then runs "Новый"
// (clearing numbers, texts, clue colours, picture) and shows the message.
void ApplyTsnReadFailure(Puzzle& target, const std::vector<RgbColor>& paletteRead);

// Decimal texts of the clue numbers; a 0 gives an empty cell.
ClueTexts TextsOfNumbers(const Puzzle& p);
