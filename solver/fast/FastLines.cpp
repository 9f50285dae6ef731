/*
 * Turns a puzzle record into a clue list per line with densely numbered colours, or into an error
 * text. ReadFastLines checks the record's form and clue colours before it reads the tables, then
 * the number of colours and the length each line needs. It stops at the first failure, leaving
 * Lines unset.
 */
#include "solver/fast/FastLines.h"

#include <algorithm>
#include <array>

#include "solver/ClueTables.h"
#include "solver/SolverMessages.h"

namespace {
// The cells the clues need at least: lengths plus a gap between neighbours
// of one colour.
int MinimalLength(const ClueLine& clues) {
  // Lengths 3, 2, 4 in colours 1, 1, 2 need 3 + (2 + 1) + 4 = 10 cells; a line without clues needs
  // 0.
  int cells = 0;
  for (std::size_t k = 0; k < clues.size(); ++k)
    cells += clues[k].Length + (k > 0 && clues[k].Color == clues[k - 1].Color ? 1 : 0);
  return cells;
}
}  // namespace

ColorSet ColorsOfLine(const ClueLine& clues) {
  ColorSet set = kBackgroundBit;
  for (const FastClue& clue : clues) set |= ColorBit(clue.Color);
  return set;
}

// Background comes first, then each clue colour once, in order of first appearance.
std::vector<int> ColorListOfLine(const ClueLine& clues) {
  std::vector<int> colors{kBackground};
  for (const FastClue& clue : clues)
    if (std::find(colors.begin(), colors.end(), clue.Color) == colors.end())
      colors.push_back(clue.Color);
  return colors;
}

FastLinesOrError ReadFastLines(const Puzzle& puzzle) {
  FastLinesOrError out;
  if (!RecordIsWellFormed(puzzle)) {
    out.Error = BadDataMessage();
    return out;
  }
  if (auto message = FindBadClueColor(puzzle)) {
    out.Error = *message;
    return out;
  }
  FastLines lines;
  lines.Rows = puzzle.RowCount;
  lines.Cols = puzzle.ColCount;
  lines.PuzzleColor.push_back(kBackground);
  // Zero marks a colour not numbered yet. That is unambiguous because background already fills
  // slot 0 of PuzzleColor, so numbering starts at 1: if colour 7 is met first and 3 next, they
  // become 1 and 2.
  std::array<int, 256> dense{};
  const auto denseColor = [&](std::uint8_t color) {
    if (dense[color] == 0) {
      dense[color] = static_cast<int>(lines.PuzzleColor.size());
      lines.PuzzleColor.push_back(color);
    }
    return dense[color];
  };
  lines.RowClues.resize(puzzle.RowCount);
  lines.ColClues.resize(puzzle.ColCount);
  // Rows and columns share the numbering, so a colour has the same dense number in both.
  for (int r = 0; r < puzzle.RowCount; ++r)
    for (int k = 0; k < puzzle.RowClueDepth; ++k)
      if (puzzle.RowNumbers[r][k] != 0)
        lines.RowClues[r].push_back({puzzle.RowNumbers[r][k], denseColor(puzzle.RowColors[r][k])});
  // The column tables are indexed by depth first, then column, the reverse of the row tables.
  for (int c = 0; c < puzzle.ColCount; ++c)
    for (int k = 0; k < puzzle.ColumnClueDepth; ++k)
      if (puzzle.ColNumbers[k][c] != 0)
        lines.ColClues[c].push_back({puzzle.ColNumbers[k][c], denseColor(puzzle.ColColors[k][c])});
  if (lines.PuzzleColor.size() > 128) {  // more colours than a ColorSet holds
    out.Error = BadDataMessage();
    return out;
  }
  // A line that fits exactly is accepted.
  for (int r = 0; r < lines.Rows; ++r)
    if (MinimalLength(lines.RowClues[r]) > lines.Cols) {
      out.Error = OverfullLineMessage(true, r);
      return out;
    }
  for (int c = 0; c < lines.Cols; ++c)
    if (MinimalLength(lines.ColClues[c]) > lines.Rows) {
      out.Error = OverfullLineMessage(false, c);
      return out;
    }
  out.Lines = std::move(lines);
  return out;
}
