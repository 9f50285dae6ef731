#pragma once
// A puzzle any reader accepted must survive webpbn XML export and reading
// back: same counts, clues, clue colours and palette.
#include "FuzzChecks.h"
#include "io/WebpbnXml.h"

inline void CheckXmlRoundTrip(const LoadedPuzzle& loaded) {
  const Puzzle& p = loaded.puzzle;
  auto again = ParseWebpbnXml(WriteWebpbnXml(p));
  Require(again.ok());
  const Puzzle& q = again.value().puzzle;
  Require(q.RowCount == p.RowCount && q.ColCount == p.ColCount);
  Require(q.ColumnClueDepth == p.ColumnClueDepth && q.RowClueDepth == p.RowClueDepth);
  Require(q.RowNumbers == p.RowNumbers && q.ColNumbers == p.ColNumbers);
  Require(q.RowColors == p.RowColors && q.ColColors == p.ColColors);
  Require(q.ColorCount == p.ColorCount);
  for (int i = 0; i < p.ColorCount; ++i)
    Require((q.Palette[i] & 0xFFFFFF) == (p.Palette[i] & 0xFFFFFF));
}

// The whole check of a reader whose puzzles go through XML: a refused input
// must say why; an accepted one must be sound and survive the round trip.
inline int CheckReadThroughXml(const ReadResult<LoadedPuzzle>& read) {
  if (!read.ok()) {
    Require(!read.error().Message.empty());
    return 0;
  }
  CheckLoadedPuzzle(read.value());
  CheckXmlRoundTrip(read.value());
  return 0;
}
