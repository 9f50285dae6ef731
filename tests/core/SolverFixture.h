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

struct TSolverFixture {
  TJP Jp;
  TSettings Settings;
  TSolverFlags Flags;
  FakeSolverHost Host;
  std::unique_ptr<TSolverState> State;

  // Clues as in MakePuzzle; the picture becomes `picture` (all "?" when empty).
  TSolverFixture(const std::vector<std::string>& rowClues, const std::vector<std::string>& colClues,
                 int colors = 2, const std::vector<std::string>& picture = {}) {
    Jp = MakePuzzle(rowClues, colClues, colors);
    if (!picture.empty()) SetPicture(Jp, picture);
    State = std::make_unique<TSolverState>(Jp, Settings, Flags, Host);
    const auto failure = PrepareWorkingState(*State);
    EXPECT_FALSE(failure) << *failure;
  }

  void MarkAllDirty() {
    State->RowDirty.assign(State->RowDirty.size(), true);
    State->ColDirty.assign(State->ColDirty.size(), true);
  }
};
