/*
 * Reads a .cwd text into a two-colour puzzle in two stages. Parse walks the lines once with a
 * shared cursor, collecting sizes and number lists and stopping at the first error; Build then
 * lays these lists out as aligned clues. Build needs a successful Parse before it, since it counts
 * on sizes in range and on a non-zero number in every list.
 */
#include "io/CwdFormat.h"

#include <algorithm>
#include <string>

#include "io/TextLines.h"

namespace {

// The numbers of one row or column line as the file gives them, trailing
// zeros included (they widen the clue grid but are not placed).
using NumberList = std::vector<std::uint8_t>;

class CwdParser {
 public:
  explicit CwdParser(const Bytes& bytes) : lines_(SplitLines(bytes)) {}

  std::optional<ReadError> Parse() {
    if (auto e = HeaderNumber("число строк рисунка", rows_)) return e;
    if (auto e = HeaderNumber("число столбцов рисунка", cols_)) return e;
    rowLines_.resize(rows_);
    colLines_.resize(cols_);
    for (int r = 0; r < rows_; ++r)
      if (auto e = NumberLine("строки рисунка " + std::to_string(r), rowLines_[r])) return e;
    // Whatever line stands here serves as the separator: its presence is required, but its content
    // is not looked at.
    if (next_ >= lines_.size())
      return RefuseAtLine(int(next_) + 1, "нет строки-разделителя между строками и столбцами");
    ++next_;
    for (int c = 0; c < cols_; ++c)
      if (auto e = NumberLine("столбца рисунка " + std::to_string(c), colLines_[c])) return e;
    return std::nullopt;
  }

  LoadedPuzzle Build() const {
    LoadedPuzzle result;
    Puzzle& p = result.puzzle;
    SetStartupPalette(p);
    p.RowCount = static_cast<std::uint8_t>(rows_);
    p.ColCount = static_cast<std::uint8_t>(cols_);
    p.RowClueDepth = static_cast<std::uint8_t>(Widest(rowLines_));
    p.ColumnClueDepth = static_cast<std::uint8_t>(Widest(colLines_));
    p.ColorCount = 2;
    // The import knows nothing of the background's colour.
    p.Palette[0] = kNoColor;
    p.Palette[1] = kBlack;
    ResizePuzzle(p);
    MarkAllUndetermined(p);
    result.Texts.Rows.assign(rows_, std::vector<std::string>(p.RowClueDepth));
    result.Texts.Cols.assign(p.ColumnClueDepth, std::vector<std::string>(cols_));
    for (int r = 0; r < rows_; ++r) {
      const NumberList& line = rowLines_[r];
      const int s = p.RowClueDepth - 1 - LastNonZero(line);
      for (int k = s; k < p.RowClueDepth; ++k) {
        p.RowNumbers[r][k] = line[k - s];
        result.Texts.Rows[r][k] = std::to_string(line[k - s]);
      }
    }
    for (int c = 0; c < cols_; ++c) {
      const NumberList& line = colLines_[c];
      // The same shift, applied downwards: here the place in the clue is the first index and the
      // column the second.
      const int s = p.ColumnClueDepth - 1 - LastNonZero(line);
      for (int k = s; k < p.ColumnClueDepth; ++k) {
        p.ColNumbers[k][c] = line[k - s];
        result.Texts.Cols[k][c] = std::to_string(line[k - s]);
      }
    }
    return result;
  }

 private:
  // The first number of the next line that has one; the rest of that line
  // is ignored.
  std::optional<ReadError> HeaderNumber(const std::string& name, int& value) {
    while (next_ < lines_.size() && Tokens(lines_[next_]).empty()) ++next_;
    // Taken after the blank lines are skipped, so the message names the line where the number was
    // expected.
    const int lineNo = int(next_) + 1;
    if (next_ >= lines_.size()) return RefuseAtLine(lineNo, "нет числа: " + name);
    const std::string_view token = Tokens(lines_[next_])[0];
    const auto number = ParseDecimal(token);
    if (!number) return RefuseAtLine(lineNo, name + ": " + Quoted(token) + " не целое число");
    if (number->Value < 1 || number->Value > kMaxCount)
      return RefuseAtLine(lineNo, name + " " + std::string(token) + ", а допустимо от 1 до 127");
    value = static_cast<int>(number->Value);
    ++next_;
    return std::nullopt;
  }

  std::optional<ReadError> NumberLine(const std::string& whose, NumberList& out) {
    const int lineNo = int(next_) + 1;
    if (next_ >= lines_.size())
      return RefuseAtLine(lineNo, "файл кончился, нет подсказок " + whose);
    // Blank lines are not skipped here: one without tokens leaves the list empty and is refused by
    // the non-zero check below.
    const auto tokens = Tokens(lines_[next_]);
    ++next_;
    // Limiting the count also limits the clue depth, which Build narrows to eight bits.
    if (tokens.size() > size_t(kMaxCount))
      return RefuseAtLine(lineNo, "в подсказках " + whose + " " + std::to_string(tokens.size()) +
                                      " чисел, а допустимо не более 127");
    for (std::string_view token : tokens) {
      const auto number = ParseDecimal(token);
      if (!number) return RefuseAtLine(lineNo, Quoted(token) + " не целое число");
      out.push_back(number->LowByte);
    }
    // Tested on the stored bytes, so a line that passes gives Build an index of 0 or more.
    if (LastNonZero(out) < 0)
      return RefuseAtLine(lineNo, "в подсказках " + whose + " нет ни одного ненулевого числа");
    return std::nullopt;
  }

  static int LastNonZero(const NumberList& line) {
    for (int i = int(line.size()) - 1; i >= 0; --i)
      if (line[i] != 0) return i;
    return -1;
  }

  static int Widest(const std::vector<NumberList>& lines) {
    size_t widest = 1;
    for (const NumberList& line : lines) widest = std::max(widest, line.size());
    return static_cast<int>(widest);
  }

  TextLines lines_;
  // Index of the next unread line, counted from 0; messages add 1.
  size_t next_ = 0;
  int rows_ = 0;
  int cols_ = 0;
  std::vector<NumberList> rowLines_;
  std::vector<NumberList> colLines_;
};

}  // namespace

ReadResult<LoadedPuzzle> ParseCwd(const Bytes& bytes) {
  CwdParser parser(bytes);
  if (auto e = parser.Parse()) return *e;
  return parser.Build();
}
