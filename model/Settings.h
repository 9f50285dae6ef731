#pragma once
#include <cstdint>
#include <string>

// Settings::BuildMethod of the fast engine; 0 is the step-by-step build.
constexpr std::uint8_t kFastBuildMethod = 1;

// The program-wide settings, with the values of a first start.
struct Settings {
  std::uint8_t CellSize = 8;        // side of a grid cell in pixels
  bool MinOn = true;                // MinNmb is in force
  std::uint8_t MinNmb = 1;          // least lines examined per pass, 1..127
  bool MaxOn = true;                // MaxNmb is in force
  std::uint8_t MaxNmb = 5;          // most lines examined per pass, 1..127
  std::uint8_t PaintingDegree = 0;  // 0 full, 1 partial, 2 medium, 3 none
  std::uint8_t ZeroCell = 0;        // background drawn as 0 cross, 1 white
  std::uint8_t BuildMethod = 0;     // F9 builds 0 step by step, 1 with the fast engine
  bool ShowIntro = true;            // play the intro at start-up
  bool FiveCellLines = false;       // a darker grid line after every fifth row and column
  bool IntroPending = true;         // the intro is still to play this run
  bool ColorMode = false;           // colour-assignment mode
  std::uint8_t CurrentColor = 0;    // colour given to a selected clue cell
  std::string LastDir;              // folder of the last file opened this run
};
