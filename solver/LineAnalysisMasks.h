#pragma once
#include <vector>

#include "solver/LineMask.h"

// What one line analysis works on, as position masks of the line.
struct LineMasks {
  std::vector<LineMask> Known;     // per colour 0..: cells holding the colour
  std::vector<LineMask> Crossing;  // per colour 1..: positions whose crossing line allows it
  std::vector<LineMask> Starts;    // per clue: its allowed starts
  std::vector<LineMask> Certain;   // per colour: positions every placement gives that colour
  std::vector<LineMask> Reach;     // per colour 1..: positions some placement gives that colour
  LineMask Coloured = 0;           // cells known as a colour 1..
  LineMask Undetermined = 0;       // cells holding 255
};
