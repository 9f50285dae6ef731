#include "solver/ClueIntake.h"

#include "model/ClueText.h"
#include "solver/SolverMessages.h"

namespace {
// Clue numbers are bytes; a number outside 0..255 would silently wrap into
// another clue, so it is refused like any other bad text.
bool ReadClue(const std::string& text, std::uint8_t& number) {
  const std::optional<long long> value = ParseClueInteger(text);
  if (!value || *value < 0 || *value > 255) return false;
  number = static_cast<std::uint8_t>(*value);
  return true;
}
}  // namespace

bool IntakeClueTexts(TJP& jp, const TClueTextGetter& rowClueText,
                     const TClueTextGetter& colClueText, TSolverHost& host) {
  for (int r = 0; r < jp.RowCount; ++r)
    for (int k = 0; k < jp.DColCount; ++k)
      if (!ReadClue(rowClueText(k, r), jp.RowNumbers[r][k])) {
        host.ShowMessage(BadDataMessage());
        return false;
      }
  for (int k = 0; k < jp.DRowCount; ++k)
    for (int c = 0; c < jp.ColCount; ++c)
      if (!ReadClue(colClueText(c, k), jp.ColNumbers[k][c])) {
        host.ShowMessage(BadDataMessage());
        return false;
      }
  return true;
}
