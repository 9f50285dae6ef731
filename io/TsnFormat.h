#pragma once
#include "io/ReadResult.h"

// The native puzzle file: no header; the four counts and the colour count,
// the used palette entries (32-bit little-endian 0x00BBGGRR), then
// RowNumbers, ColNumbers, RowColors, ColColors and Picture, each row by row,
// one byte per element. Bytes after the picture are ignored.

// Reads a native file. Unreadable: the bytes end before the last picture
// byte (error.PaletteRead holds the palette entries read before that).
// Refused, before anything changes: a count of 0 or above 127, a colour
// count outside 2..127, a clue colour outside 1..ColorCount-1 or a picture
// value that is neither a colour index below ColorCount nor 255.
ReadResult<LoadedPuzzle> ReadTsn(const Bytes& bytes);

// The bytes of the native file of p, field by field. The caller has taken
// the clue texts over into RowNumbers/ColNumbers (low 8 bits of each value).
Bytes WriteTsn(const Puzzle& p);

// Length of the native file of a puzzle with these counts.
size_t TsnFileSize(int rows, int cols, int clueRows, int clueCols, int colors);
