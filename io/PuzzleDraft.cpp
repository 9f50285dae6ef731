/*
 * Checks a draft of coloured clue lines and lays it out as a puzzle, and keeps the palette that
 * parsers fill while reading. BuildFromDraft validates both directions before it narrows any count
 * or clue to a byte, then sizes the matrices and writes numbers, colours and texts side by side.
 * PaletteBuilder holds two parallel lists, keys and values, where the position is the colour index
 * and 0 is the background.
 */
#include "io/PuzzleDraft.h"

#include <algorithm>

namespace {

// Returns the first fault found, or nullopt. The length is that of the crossing direction: the
// number of columns for rows, of rows for columns. Colour 0 is refused because it is the
// background.
std::optional<ReadError> CheckLines(const std::vector<ClueLine>& lines,
                                    const std::vector<int>& sourceLines, int length,
                                    const char* lineName, const char* countName, int colorCount) {
  if (lines.empty()) return Refuse(std::string("В файле нет ни одного ") + countName + ".");
  if (lines.size() > size_t(kMaxCount))
    return Refuse("В файле " + std::to_string(lines.size()) + " " + countName +
                  ", а допустимо не более 127.");
  for (size_t i = 0; i < lines.size(); ++i) {
    // Lines derived from a goal have no source line; 0 then selects the message without one.
    const int at = i < sourceLines.size() ? sourceLines[i] : 0;
    auto refuse = [&](const std::string& what) {
      const std::string text = std::string(lineName) + " " + std::to_string(i) + ": " + what;
      return at > 0 ? RefuseAtLine(at, text) : Refuse(text);
    };
    if (lines[i].size() > size_t(kMaxCount))
      return refuse(std::to_string(lines[i].size()) + " блоков, а допустимо не более 127");
    for (const Clue& clue : lines[i]) {
      if (clue.Number < 1 || clue.Number > length)
        return refuse("блок " + std::to_string(clue.Number) + " не помещается в " +
                      std::to_string(length) + " клеток");
      if (clue.Color < 1 || clue.Color >= colorCount) return refuse("у блока нет цвета из палитры");
    }
  }
  return std::nullopt;
}

int Widest(const std::vector<ClueLine>& lines) {
  // Starts at 1, so a puzzle whose lines are all empty still gets one clue row or column.
  size_t widest = 1;
  for (const ClueLine& line : lines) widest = std::max(widest, line.size());
  return static_cast<int>(widest);
}

}  // namespace

ReadResult<LoadedPuzzle> BuildFromDraft(const PuzzleDraft& d) {
  const int colorCount = static_cast<int>(d.Palette.size());
  if (colorCount > kMaxCount)
    return Refuse("В файле " + std::to_string(colorCount - 1) +
                  " цветов кроме фона, а допустимо не более 126.");
  // A puzzle without any colour still gets black as colour 1, as a new one.
  const int colors = std::max(colorCount, 2);
  const int rows = static_cast<int>(d.Rows.size());
  const int cols = static_cast<int>(d.Cols.size());
  if (auto e = CheckLines(d.Rows, d.RowLines, cols, "Строка рисунка", "строк рисунка", colors))
    return *e;
  if (auto e = CheckLines(d.Cols, d.ColLines, rows, "Столбец рисунка", "столбцов рисунка", colors))
    return *e;

  LoadedPuzzle result;
  Puzzle& p = result.puzzle;
  // Supplies the entries the file does not define, so the copy loop must follow it; with a
  // background-only palette, entry 1 keeps its startup value.
  SetStartupPalette(p);
  for (int i = 0; i < colorCount; ++i) p.Palette[i] = d.Palette[i];
  p.ColorCount = static_cast<std::uint8_t>(colors);
  p.RowCount = static_cast<std::uint8_t>(rows);
  p.ColCount = static_cast<std::uint8_t>(cols);
  p.RowClueDepth = static_cast<std::uint8_t>(Widest(d.Rows));
  p.ColumnClueDepth = static_cast<std::uint8_t>(Widest(d.Cols));
  // Needs the counts and depths set above, and must run before clue cells are written.
  ResizePuzzle(p);
  MarkAllUndetermined(p);
  result.Texts.Rows.assign(rows, std::vector<std::string>(p.RowClueDepth));
  result.Texts.Cols.assign(p.ColumnClueDepth, std::vector<std::string>(cols));
  for (int r = 0; r < rows; ++r) {
    // Offset that right-aligns the line: with depth 3 and two clues s is 1, so cells 1 and 2 are
    // filled and cell 0 stays without a clue.
    const int s = p.RowClueDepth - static_cast<int>(d.Rows[r].size());
    for (size_t i = 0; i < d.Rows[r].size(); ++i) {
      const Clue& clue = d.Rows[r][i];
      p.RowNumbers[r][s + i] = static_cast<std::uint8_t>(clue.Number);
      p.RowColors[r][s + i] = static_cast<std::uint8_t>(clue.Color);
      result.Texts.Rows[r][s + i] = std::to_string(clue.Number);
    }
  }
  for (int c = 0; c < cols; ++c) {
    const int s = p.ColumnClueDepth - static_cast<int>(d.Cols[c].size());
    for (size_t i = 0; i < d.Cols[c].size(); ++i) {
      const Clue& clue = d.Cols[c][i];
      // Column grids are indexed by depth first, then by column, the reverse of the row grids.
      p.ColNumbers[s + i][c] = static_cast<std::uint8_t>(clue.Number);
      p.ColColors[s + i][c] = static_cast<std::uint8_t>(clue.Color);
      result.Texts.Cols[s + i][c] = std::to_string(clue.Number);
    }
  }
  if (d.Goal) {
    if (MatrixRows(*d.Goal) != rows || MatrixCols(*d.Goal) != cols)
      return Refuse("Размер решения в файле не совпадает с числом строк и столбцов подсказок.");
    for (const ByteRow& row : *d.Goal)
      for (std::uint8_t v : row)
        if (v >= colors) return Refuse("В решении из файла есть цвет вне палитры.");
    result.Goal = d.Goal;
  }
  return result;
}

// Renames entry 0 in place; until this call the background answers to the empty key.
void PaletteBuilder::SetBackground(const std::string& key, RgbColor value) {
  keys_[0] = key;
  values_[0] = value;
}

void PaletteBuilder::Declare(const std::string& key, RgbColor value) {
  // The first declaration of a key wins; a later one changes neither value nor index.
  if (Has(key)) return;
  keys_.push_back(key);
  values_.push_back(value);
}

bool PaletteBuilder::Has(const std::string& key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

std::optional<int> PaletteBuilder::Use(const std::string& key, std::optional<RgbColor> fallback) {
  const auto it = std::find(keys_.begin(), keys_.end(), key);
  if (it != keys_.end()) return static_cast<int>(it - keys_.begin());
  if (!fallback) return std::nullopt;
  keys_.push_back(key);
  values_.push_back(*fallback);
  return static_cast<int>(keys_.size()) - 1;
}
