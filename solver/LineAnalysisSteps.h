#pragma once
// The first steps of AnalyzeLine on their own, so tests can look at the start
// masks the later steps consume. AnalyzeLine is the only production caller.
#include "solver/SolverState.h"

// Direction-independent view of one line of the state.
struct LineView {
  SolverState* State = nullptr;
  bool IsRow = true;
  int Index = 0;
  int Length = 0;                           // n
  int ClueCount = 0;                        // k
  const std::uint8_t* Numbers = nullptr;    // L(m)
  const std::uint8_t* Colors = nullptr;     // col(m)
  const std::uint8_t* SameColor = nullptr;  // gap(m)
  const std::int8_t* Twins = nullptr;       // twin(m)
  LineKind Kind = LineKind::Row;
  const std::vector<LineMask>* CrossAllowed = nullptr;  // per colour, from the crossing lines
  LineFlags* CrossDirty = nullptr;
  LineFlags* Redraw = nullptr;

  std::uint8_t Cell(int p) const {
    return IsRow ? State->puzzle.Picture[Index][p] : State->puzzle.Picture[p][Index];
  }
  void SetCell(int p, std::uint8_t value) const {
    (IsRow ? State->puzzle.Picture[Index][p] : State->puzzle.Picture[p][Index]) = value;
  }
};

LineView MakeLineView(SolverState& s, LineKind kind, int index);
// Masks.Known, Crossing, Coloured, Undetermined from the line's cells and the
// crossing lines' span lists: everything the analysis's result depends on
// besides the line's clues.
void CollectCellMasks(SolverState& s, const LineView& line);
// Masks.Starts of every clue from the cell masks: the starts whose footprint
// the crossing lines allow and whose neighbour cells do not hold the clue's
// colour.
void CollectStarts(SolverState& s, const LineView& line);
// Both of the above.
void CollectLineMasks(SolverState& s, const LineView& line);
