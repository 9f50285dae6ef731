#pragma once
// One line of a test puzzle, analysed on its own.
#include <memory>
#include <string>
#include <vector>

#include "SolverFixture.h"

// One line of n cells, analysed as row 0 of a one-row puzzle or as column 0
// of a one-column puzzle. The crossing lines have the clue 1 of colour 1 and
// are untouched, so they allow every colour everywhere.
struct OneLine {
  std::unique_ptr<SolverFixture> Fix;
  LineKind Kind;

  OneLine(LineKind kind, const std::string& clues, const std::string& known, int colors,
          std::size_t lineCacheBytes = LineResultCache::kDefaultBudgetBytes)
      : Kind(kind) {
    const std::vector<std::string> crossing(known.size(), "1");
    if (kind == LineKind::Row) {
      Fix = std::make_unique<SolverFixture>(std::vector<std::string>{clues}, crossing, colors,
                                            std::vector<std::string>{known}, lineCacheBytes);
    } else {
      Fix = std::make_unique<SolverFixture>(crossing, std::vector<std::string>{clues}, colors,
                                            ColumnRows(known), lineCacheBytes);
    }
  }
  // Gives the line new cells, lets the crossing lines allow every colour
  // again and clears what an earlier analysis flagged.
  void Reload(const std::string& known) {
    SetPicture(Fix->puzzle,
               Kind == LineKind::Row ? std::vector<std::string>{known} : ColumnRows(known));
    const LineKind crossing = Kind == LineKind::Row ? LineKind::Column : LineKind::Row;
    for (std::size_t p = 0; p < known.size(); ++p)
      for (int c = 0; c < Fix->puzzle.ColorCount; ++c)
        SetAllowed(S(), crossing, int(p), c, MaskOfLength(1));
    for (LineFlags* flags : {&S().RowDirty, &S().ColDirty, &S().RowRedraw, &S().ColRedraw})
      flags->assign(flags->size(), false);
  }
  SolverState& S() { return *Fix->State; }
  std::string Cells() {
    std::string text;
    for (const std::string& row : PictureText(Fix->puzzle)) text += row;
    return text;
  }
  // The line's span mask of each colour.
  std::vector<LineMask>& Own() { return Kind == LineKind::Row ? S().RowSpans[0] : S().ColSpans[0]; }
  // "x" at every position whose crossing line got its dirty flag.
  std::string Marks() {
    const LineFlags& dirty = Kind == LineKind::Row ? S().ColDirty : S().RowDirty;
    std::string text;
    for (bool d : dirty) text += d ? 'x' : '.';
    return text;
  }
  // The crossing line at p no longer allows `color` in this line.
  void Exclude(int p, int color) {
    SetAllowed(S(), Kind == LineKind::Row ? LineKind::Column : LineKind::Row, p, color, 0);
  }
  static std::vector<std::string> ColumnRows(const std::string& known) {
    std::vector<std::string> rows;
    for (char ch : known) rows.push_back(std::string(1, ch));
    return rows;
  }
  bool Redrawn() { return (Kind == LineKind::Row ? S().RowRedraw : S().ColRedraw)[0]; }
};
