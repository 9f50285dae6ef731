#pragma once
// A prepared working state for tests that drive the solver's parts directly.
#include <memory>
#include <string>
#include <vector>

#include "FakeSolverHost.h"
#include "PuzzleText.h"
#include "model/Settings.h"
#include "solver/ClueTables.h"
#include "solver/SolverState.h"

struct SolverFixture {
  Puzzle puzzle;
  Settings settings;
  SolverFlags Flags;
  FakeSolverHost Host;
  std::unique_ptr<SolverState> State;

  // Clues as in MakePuzzle; the picture becomes `picture` (all "?" when empty).
  SolverFixture(const std::vector<std::string>& rowClues, const std::vector<std::string>& colClues,
                int colors = 2, const std::vector<std::string>& picture = {},
                std::size_t lineCacheBytes = LineResultCache::kDefaultBudgetBytes) {
    puzzle = MakePuzzle(rowClues, colClues, colors);
    Flags.LineCacheBytes = lineCacheBytes;
    if (!picture.empty()) SetPicture(puzzle, picture);
    State = std::make_unique<SolverState>(puzzle, settings, Flags, Host);
    const auto failure = PrepareWorkingState(*State);
    EXPECT_FALSE(failure) << *failure;
  }

  // The crossing lines' copies of the span masks say what the masks say.
  static bool CopiesAgree(const SolverState& s) {
    for (std::size_t r = 0; r < s.RowSpans.size(); ++r)
      for (std::size_t c = 0; c < s.ColSpans.size(); ++c)
        for (std::size_t x = 0; x < s.RowSpans[r].size(); ++x)
          if (HasBit(s.RowSpans[r][x], int(c)) != HasBit(s.RowSpansOfCol[c][x], int(r)) ||
              HasBit(s.ColSpans[c][x], int(r)) != HasBit(s.ColSpansOfRow[r][x], int(c)))
            return false;
    return true;
  }

  void MarkAllDirty() {
    State->RowDirty.assign(State->RowDirty.size(), true);
    State->ColDirty.assign(State->ColDirty.size(), true);
  }
};
