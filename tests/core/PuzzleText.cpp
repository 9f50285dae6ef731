#include "PuzzleText.h"

#include <algorithm>
#include <sstream>

std::vector<TClueText> ParseClueLine(const std::string& text) {
  std::vector<TClueText> clues;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    const auto slash = word.find('/');
    if (slash == std::string::npos)
      clues.push_back({std::stoi(word), 1});
    else
      clues.push_back({std::stoi(word.substr(0, slash)), std::stoi(word.substr(slash + 1))});
  }
  return clues;
}

TJP MakePuzzle(const std::vector<std::string>& rowClues, const std::vector<std::string>& colClues,
               int colors) {
  std::vector<std::vector<TClueText>> rows, cols;
  std::size_t dcols = 1, drows = 1;
  for (const auto& t : rowClues) rows.push_back(ParseClueLine(t)), dcols = std::max(dcols, rows.back().size());
  for (const auto& t : colClues) cols.push_back(ParseClueLine(t)), drows = std::max(drows, cols.back().size());
  TJP jp;
  InitStartupPuzzle(jp, static_cast<std::uint8_t>(rows.size()), static_cast<std::uint8_t>(cols.size()),
                    static_cast<std::uint8_t>(drows), static_cast<std::uint8_t>(dcols));
  jp.ColorCount = static_cast<std::uint8_t>(colors);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::size_t offset = dcols - rows[r].size();
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      jp.RowNumbers[r][offset + i] = static_cast<std::uint8_t>(rows[r][i].Number);
      jp.RowColors[r][offset + i] = static_cast<std::uint8_t>(rows[r][i].Color);
    }
  }
  for (std::size_t c = 0; c < cols.size(); ++c) {
    const std::size_t offset = drows - cols[c].size();
    for (std::size_t i = 0; i < cols[c].size(); ++i) {
      jp.ColNumbers[offset + i][c] = static_cast<std::uint8_t>(cols[c][i].Number);
      jp.ColColors[offset + i][c] = static_cast<std::uint8_t>(cols[c][i].Color);
    }
  }
  return jp;
}

namespace {
char CellChar(std::uint8_t v) {
  if (v == 255) return '?';
  if (v == 0) return '.';
  if (v == 1) return '#';
  return static_cast<char>('0' + v);
}
int CellValue(char ch) {
  if (ch == '?') return 255;
  if (ch == '.') return 0;
  if (ch == '#') return 1;
  return ch - '0';
}
}  // namespace

std::vector<std::string> PictureText(const TJP& jp) {
  std::vector<std::string> rows;
  for (const parr1& row : jp.Picture) {
    std::string text;
    for (std::uint8_t v : row) text += CellChar(v);
    rows.push_back(text);
  }
  return rows;
}

void SetPicture(TJP& jp, const std::vector<std::string>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      jp.Picture[r][c] = static_cast<std::uint8_t>(CellValue(rows[r][c]));
}

std::string CluesOfLine(const std::vector<int>& cells) {
  std::string text;
  for (std::size_t p = 0; p < cells.size();) {
    if (cells[p] == 0) {
      ++p;
      continue;
    }
    std::size_t e = p;
    while (e < cells.size() && cells[e] == cells[p]) ++e;
    if (!text.empty()) text += ' ';
    text += std::to_string(e - p) + '/' + std::to_string(cells[p]);
    p = e;
  }
  return text;
}

std::vector<std::string> RowCluesOf(const std::vector<std::string>& picture) {
  std::vector<std::string> clues;
  for (const std::string& row : picture) {
    std::vector<int> cells;
    for (char ch : row) cells.push_back(CellValue(ch));
    clues.push_back(CluesOfLine(cells));
  }
  return clues;
}

std::vector<std::string> ColCluesOf(const std::vector<std::string>& picture) {
  std::vector<std::string> clues;
  for (std::size_t c = 0; c < picture[0].size(); ++c) {
    std::vector<int> cells;
    for (const std::string& row : picture) cells.push_back(CellValue(row[c]));
    clues.push_back(CluesOfLine(cells));
  }
  return clues;
}

std::string NormalisedClues(const std::string& text) {
  std::string out;
  for (const TClueText& clue : ParseClueLine(text)) {
    if (!out.empty()) out += ' ';
    out += std::to_string(clue.Number) + '/' + std::to_string(clue.Color);
  }
  return out;
}
