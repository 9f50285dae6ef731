#include "io/TsnFormat.h"

#include <string>

#include "io/LoadedPuzzle.h"

namespace {

constexpr size_t kHeaderSize = 5;

// Reads bytes in file order; remembers whether the file ran out.
class ByteReader {
 public:
  explicit ByteReader(const Bytes& bytes) : bytes_(bytes) {}
  bool Has(size_t n) const { return bytes_.size() - pos_ >= n; }
  std::uint8_t Byte() { return bytes_[pos_++]; }
  RgbColor Color() {
    RgbColor v = 0;
    for (int i = 0; i < 4; ++i) v |= RgbColor(bytes_[pos_++]) << (8 * i);
    return v;
  }
  // Fills m (already shaped) row by row; false when the bytes run out.
  bool Matrix(ByteGrid& m) {
    for (ByteRow& row : m) {
      if (!Has(row.size())) return false;
      for (std::uint8_t& v : row) v = Byte();
    }
    return true;
  }

 private:
  const Bytes& bytes_;
  size_t pos_ = 0;
};

ReadError Truncated(std::vector<RgbColor> paletteRead) {
  ReadError e;
  e.Kind = ReadFailure::Unreadable;
  e.Message = "Ошибка чтения файла";
  e.PaletteRead = std::move(paletteRead);
  return e;
}

ReadError Invalid(const std::string& what, size_t offset) {
  return Refuse("Файл повреждён: " + what + " (байт " + std::to_string(offset) + ").");
}

std::optional<ReadError> CheckCounts(const Puzzle& p) {
  struct Count {
    int value;
    const char* name;
  };
  const Count counts[] = {{p.RowCount, "число строк рисунка"},
                          {p.ColCount, "число столбцов рисунка"},
                          {p.ColumnClueDepth, "число строк подсказок"},
                          {p.RowClueDepth, "число столбцов подсказок"}};
  for (size_t i = 0; i < 4; ++i)
    if (counts[i].value < 1 || counts[i].value > kMaxCount)
      return Invalid(std::string(counts[i].name) + " " + std::to_string(counts[i].value) +
                         ", а допустимо от 1 до 127",
                     i);
  if (p.ColorCount < 2 || p.ColorCount > kMaxCount)
    return Invalid("число цветов " + std::to_string(p.ColorCount) + ", а допустимо от 2 до 127", 4);
  return std::nullopt;
}

}  // namespace

size_t TsnFileSize(int rows, int cols, int clueRows, int clueCols, int colors) {
  return kHeaderSize + 4 * size_t(colors) + 2 * size_t(rows) * clueCols +
         2 * size_t(clueRows) * cols + size_t(rows) * cols;
}

size_t TsnSizeFromHeader(const Bytes& start) {
  if (start.size() < kHeaderSize) return kHeaderSize;
  return TsnFileSize(start[0], start[1], start[2], start[3], start[4]);
}

ReadResult<LoadedPuzzle> ReadTsn(const Bytes& bytes) {
  ByteReader in(bytes);
  LoadedPuzzle result;
  Puzzle& p = result.puzzle;
  SetStartupPalette(p);
  if (!in.Has(kHeaderSize)) return Truncated({});
  p.RowCount = in.Byte();
  p.ColCount = in.Byte();
  p.ColumnClueDepth = in.Byte();
  p.RowClueDepth = in.Byte();
  p.ColorCount = in.Byte();
  // A count the rest of the program cannot hold is refused before the
  // length of the file is even considered.
  if (auto e = CheckCounts(p)) return *e;

  std::vector<RgbColor> paletteRead;
  for (int i = 0; i < p.ColorCount; ++i) {
    if (!in.Has(4)) return Truncated(paletteRead);
    paletteRead.push_back(in.Color());
    p.Palette[i] = paletteRead.back();
  }
  ResizePuzzle(p);
  // Clue colours and picture values are taken as stored, in range or not:
  // lowering the colour count leaves them in the record, so the file the
  // window saves then must open again. The drawing shows such an index as
  // no colour and the build refuses a clue that uses it.
  for (ByteGrid* m : {&p.RowNumbers, &p.ColNumbers, &p.RowColors, &p.ColColors, &p.Picture})
    if (!in.Matrix(*m)) return Truncated(paletteRead);

  result.Texts = TextsOfNumbers(p);
  return result;
}

namespace {
void AppendMatrix(Bytes& out, const ByteGrid& m, int rows, int cols) {
  // Missing cells (a record not shaped after its counts) write as 0 so that
  // the file length always follows the counts.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const bool present = r < MatrixRows(m) && c < static_cast<int>(m[r].size());
      out.push_back(present ? m[r][c] : 0);
    }
}
}  // namespace

Bytes WriteTsn(const Puzzle& p) {
  Bytes out;
  out.reserve(TsnFileSize(p.RowCount, p.ColCount, p.ColumnClueDepth, p.RowClueDepth, p.ColorCount));
  out.push_back(p.RowCount);
  out.push_back(p.ColCount);
  out.push_back(p.ColumnClueDepth);
  out.push_back(p.RowClueDepth);
  out.push_back(p.ColorCount);
  for (int i = 0; i < p.ColorCount; ++i)
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::uint8_t>(p.Palette[i] >> (8 * b)));
  AppendMatrix(out, p.RowNumbers, p.RowCount, p.RowClueDepth);
  AppendMatrix(out, p.ColNumbers, p.ColumnClueDepth, p.ColCount);
  AppendMatrix(out, p.RowColors, p.RowCount, p.RowClueDepth);
  AppendMatrix(out, p.ColColors, p.ColumnClueDepth, p.ColCount);
  AppendMatrix(out, p.Picture, p.RowCount, p.ColCount);
  return out;
}
