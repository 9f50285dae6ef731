/*
 * Converts between the text notation of the tests and Puzzle objects, and derives clues from
 * pictures. Clue strings are parsed into number and colour pairs, which MakePuzzle aligns inside
 * the clue grids. In the other direction, the picture functions reduce each row or column to
 * colour indices and pass it to CluesOfLine, so all derived clues share one notation.
 */
#include "PuzzleText.h"

#include <algorithm>
#include <sstream>

std::vector<ClueText> ParseClueLine(const std::string& text) {
  std::vector<ClueText> clues;
  std::istringstream in(text);
  std::string word;
  // Splits at whitespace, so "3/2 4" gives {3, 2} and {4, 1}, and an empty text gives no clues.
  // std::stoi throws on a word that does not start with a number.
  while (in >> word) {
    const auto slash = word.find('/');
    if (slash == std::string::npos)
      clues.push_back({std::stoi(word), 1});
    else
      clues.push_back({std::stoi(word.substr(0, slash)), std::stoi(word.substr(slash + 1))});
  }
  return clues;
}

Puzzle MakePuzzle(const std::vector<std::string>& rowClues,
                  const std::vector<std::string>& colClues, int colors) {
  std::vector<std::vector<ClueText>> rows, cols;
  // Starting at 1 keeps the clue grids at least one cell deep when every line is without clues.
  std::size_t clueCols = 1, clueRows = 1;
  for (const auto& t : rowClues)
    rows.push_back(ParseClueLine(t)), clueCols = std::max(clueCols, rows.back().size());
  for (const auto& t : colClues)
    cols.push_back(ParseClueLine(t)), clueRows = std::max(clueRows, cols.back().size());
  Puzzle puzzle;
  // Has to run before the writes below: it gives the grids their shape and sets a ColorCount of
  // its own.
  InitStartupPuzzle(puzzle, static_cast<std::uint8_t>(rows.size()),
                    static_cast<std::uint8_t>(cols.size()), static_cast<std::uint8_t>(clueRows),
                    static_cast<std::uint8_t>(clueCols));
  puzzle.ColorCount = static_cast<std::uint8_t>(colors);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // With clueCols 3 and two clues the offset is 1: cells 1 and 2 are written, and cell 0 keeps
    // its startup value.
    const std::size_t offset = clueCols - rows[r].size();
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      puzzle.RowNumbers[r][offset + i] = static_cast<std::uint8_t>(rows[r][i].Number);
      puzzle.RowColors[r][offset + i] = static_cast<std::uint8_t>(rows[r][i].Color);
    }
  }
  for (std::size_t c = 0; c < cols.size(); ++c) {
    const std::size_t offset = clueRows - cols[c].size();
    for (std::size_t i = 0; i < cols[c].size(); ++i) {
      puzzle.ColNumbers[offset + i][c] = static_cast<std::uint8_t>(cols[c][i].Number);
      puzzle.ColColors[offset + i][c] = static_cast<std::uint8_t>(cols[c][i].Color);
    }
  }
  return puzzle;
}

namespace {
// Gives a digit only for colours 2 to 9; larger ones run into the characters after '9'.
char CellChar(std::uint8_t v) {
  if (v == 255) return '?';
  if (v == 0) return '.';
  if (v == 1) return '#';
  return static_cast<char>('0' + v);
}
// Reverses CellChar; '1' is read as colour 1 too, just like '#'.
int CellValue(char ch) {
  if (ch == '?') return 255;
  if (ch == '.') return 0;
  if (ch == '#') return 1;
  return ch - '0';
}
}  // namespace

std::vector<std::string> PictureText(const Puzzle& puzzle) {
  std::vector<std::string> rows;
  for (const ByteRow& row : puzzle.Picture) {
    std::string text;
    for (std::uint8_t v : row) text += CellChar(v);
    rows.push_back(text);
  }
  return rows;
}

// Writes without bounds checks, so the text must fit inside the picture. Cells beyond a shorter
// text keep their value.
void SetPicture(Puzzle& puzzle, const std::vector<std::string>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      puzzle.Picture[r][c] = static_cast<std::uint8_t>(CellValue(rows[r][c]));
}

std::string CluesOfLine(const std::vector<int>& cells) {
  std::string text;
  // The header has no step because the body moves p itself, by one background cell or by a whole
  // run.
  for (std::size_t p = 0; p < cells.size();) {
    if (cells[p] == 0) {
      ++p;
      continue;
    }
    // A run ends at any change of colour, not just at background: {1, 1, 2, 0, 1} gives "2/1 1/2
    // 1/1".
    std::size_t e = p;
    while (e < cells.size() && cells[e] == cells[p]) ++e;
    if (!text.empty()) text += ' ';
    text += std::to_string(e - p) + '/' + std::to_string(cells[p]);
    p = e;
  }
  return text;
}

std::pair<std::vector<std::string>, std::vector<std::string>> CluesOfPicture(
    const std::vector<std::vector<int>>& picture) {
  std::vector<std::string> rows, cols;
  for (const auto& row : picture) rows.push_back(CluesOfLine(row));
  // The first row sets the column count, so no other row may be shorter; an empty picture has no
  // columns.
  for (std::size_t c = 0; c < (picture.empty() ? 0 : picture[0].size()); ++c) {
    std::vector<int> column;
    for (const auto& row : picture) column.push_back(row[c]);
    cols.push_back(CluesOfLine(column));
  }
  return {rows, cols};
}

std::vector<std::string> RowCluesOf(const std::vector<std::string>& picture) {
  std::vector<std::string> clues;
  for (const std::string& row : picture) {
    std::vector<int> cells;
    // The picture has to be finished: a '?' becomes 255 and would be counted as a run of that
    // colour.
    for (char ch : row) cells.push_back(CellValue(ch));
    clues.push_back(CluesOfLine(cells));
  }
  return clues;
}

std::vector<std::string> ColCluesOf(const std::vector<std::string>& picture) {
  std::vector<std::string> clues;
  // Needs at least one row, unlike CluesOfPicture, which accepts an empty picture.
  for (std::size_t c = 0; c < picture[0].size(); ++c) {
    std::vector<int> cells;
    for (const std::string& row : picture) cells.push_back(CellValue(row[c]));
    clues.push_back(CluesOfLine(cells));
  }
  return clues;
}

std::string NormalisedClues(const std::string& text) {
  std::string out;
  for (const ClueText& clue : ParseClueLine(text)) {
    if (!out.empty()) out += ' ';
    out += std::to_string(clue.Number) + '/' + std::to_string(clue.Color);
  }
  return out;
}
