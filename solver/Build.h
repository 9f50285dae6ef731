#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "model/Puzzle.h"
#include "model/Settings.h"
#include "solver/SolverFlags.h"
#include "solver/SolverHost.h"
#include "solver/SolverTypes.h"

// What one build did.
struct BuildOutcome {
  // The engine's result; empty when the clues were refused before it ran.
  std::optional<DeductionResult> Result;
  // The last message shown to the user.
  std::string Message;
  bool ConflictIsRow = false;
  std::uint8_t ConflictLine = 0;
  std::uint8_t ConflictClue = 0;
  std::uint32_t VariantCount = 0;
  std::uint32_t TotalMs = 0;        // engine time of the build
  std::uint64_t LinesAnalysed = 0;  // line analyses, conflicts included
};

// Builds the picture from the clue numbers already in the record: checks the
// clues, marks the picture undetermined, deduces, hands a stalled puzzle to
// the search, reports through the host and releases the working state. The
// picture keeps what the build left in it.
BuildOutcome RunBuild(Puzzle& puzzle, const Settings& settings, SolverFlags& flags,
                      SolverHost& host);
