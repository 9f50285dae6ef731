#pragma once
#include <string>

#include "io/PuzzleFormats.h"
#include "io/ReadResult.h"

// The format of a file name with its extension compared without regard to
// case: on the command line "PUZZLE.Tsn" is as plainly a native file as
// "puzzle.tsn", so it is not refused for its spelling.
PuzzleFormat FormatOfFileNameAnyCase(const std::string& path);

// Reads a puzzle file with the readers and checks "Открыть" uses. A native
// file that ends early is an error here ("Ошибка чтения файла"): the window
// would answer it with a cleared 2 x 2 puzzle, which has nothing to build.
ReadResult<LoadedPuzzle> ReadPuzzleFile(const std::string& path);
