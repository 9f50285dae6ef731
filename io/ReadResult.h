#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Colors.h"
#include "model/Puzzle.h"

// The raw content of a file.
using Bytes = std::vector<std::uint8_t>;

// Why a file was not taken.
enum class ReadFailure {
  // The file ends early or cannot be read at all. For a native file the
  // window answers with "Ошибка чтения файла" and a cleared 2 x 2 puzzle
  // (see ApplyTsnReadFailure).
  Unreadable,
  // The file was read but breaks the format; it is refused before anything
  // changes and Message says what and where.
  Refused,
};

struct ReadError {
  ReadFailure Kind = ReadFailure::Refused;
  std::string Message;  // Russian text for the user
  int Line = 0;         // 1-based line of a text file, 0 when there is none
  // Native file, Unreadable only: the palette entries read before the file
  // ended; a native read puts them into the record before it fails.
  std::vector<RgbColor> PaletteRead;
};

// The texts the two clue grids show after a file is read: decimal texts of
// the clue numbers, empty where a cell has no number.
struct ClueTexts {
  std::vector<std::vector<std::string>> Rows;  // RowCount x RowClueDepth, [r][k]
  std::vector<std::vector<std::string>> Cols;  // ColumnClueDepth x ColCount, [k][c]
};

struct LoadedPuzzle {
  // The puzzle as the file gives it. Palette entries from ColorCount on are
  // not part of any file: they hold the start-up values here and
  // ApplyLoadedPuzzle leaves the caller's own entries alone.
  Puzzle puzzle;
  ClueTexts Texts;
  // A solution picture the file carries (webpbn goal image, .non goal);
  // the loaded picture itself stays undetermined.
  std::optional<ByteGrid> Goal;
};

// A value or the error that prevented it.
template <class T>
class ReadResult {
 public:
  ReadResult(T value) : value_(std::move(value)) {}
  ReadResult(ReadError error) : error_(std::move(error)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  T& value() { return *value_; }
  const T& value() const { return *value_; }
  const ReadError& error() const { return error_; }

 private:
  std::optional<T> value_;
  ReadError error_;
};

// A refusal naming the 1-based line of a text file:
// "Строка файла 5: ...".
ReadError RefuseAtLine(int line, const std::string& what);
// A refusal without a line.
ReadError Refuse(const std::string& what);
