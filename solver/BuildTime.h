#pragma once
#include <cstdint>

#include "solver/SolverState.h"

// Adds the time since startMs to BuildTime and shows the build's total engine
// time in status panel 0. Called at every exit of the engine, so the search's
// many runs add up to one total.
void ShowBuildTime(SolverState& s, std::uint32_t startMs);
