#pragma once
#include "model/Puzzle.h"
#include "model/Settings.h"

// The one puzzle and the settings of a run. The application owns one of these
// and hands it by reference to every window that reads or changes them.
struct AppState {
  Puzzle puzzle;
  Settings settings;
};
