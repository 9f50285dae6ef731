#pragma once
#include <cstdint>

// What one run of the deduction engine ended with.
enum class DeductionResult : std::uint8_t {
  Solved = 0,    // no picture cell is undetermined any more
  Stalled = 1,   // no contradiction, but undetermined cells remain
  Conflict = 2,  // a line cannot be satisfied; the conflict fields say where
  Aborted = 3,   // the user chose Cancel in a trace confirmation
};

enum class LineKind : std::uint8_t { Row, Column };

// Clue index reported when a line as a whole admits no placement.
constexpr std::uint8_t kNoClue = 255;

// Engine time of one build. Only the millisecond count accumulates; the day
// count stays 0 and exists so the record keeps the shape of a time stamp.
struct BuildDuration {
  std::uint32_t Ms = 0;
  std::uint32_t Days = 0;
};
