#pragma once
#include "io/ReadResult.h"

// The native puzzle file: no header; the four counts and the colour count,
// the used palette entries (32-bit little-endian 0x00BBGGRR), then
// RowNumbers, ColNumbers, RowColors, ColColors and Picture, each row by row,
// one byte per element. Bytes after the picture are ignored.

// Reads a native file. Unreadable: the bytes end before the last picture
// byte (error.PaletteRead holds the palette entries read before that).
// Refused, before anything changes: a count of 0 or above 127 or a colour
// count outside 2..127. Clue colours and picture values are taken as stored,
// also at or above ColorCount.
ReadResult<LoadedPuzzle> ReadTsn(const Bytes& bytes);

// The bytes of the native file of p, field by field. The caller has taken
// the clue texts over into RowNumbers/ColNumbers (low 8 bits of each value).
Bytes WriteTsn(const Puzzle& p);

// How many bytes of a native file its reader needs: the header, then as
// many as the counts in it call for (whatever their values).
size_t TsnSizeFromHeader(const Bytes& start);

// Length of the native file of a puzzle with these counts.
size_t TsnFileSize(int rows, int cols, int clueRows, int clueCols, int colors);
