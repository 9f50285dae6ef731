#pragma once
// The first steps of AnalyzeLine on their own, so tests can look at the start
// ranges the later steps consume. AnalyzeLine is the only production caller.
#include "solver/LineAnalysis.h"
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
  SpanLists* OwnSpans = nullptr;            // the line's lists, per colour
  LineSpans* CrossSpans = nullptr;          // lists of the crossing lines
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
// KnownRuns of every colour from the line's decided cells.
void CollectKnownRuns(SolverState& s, const LineView& line);
// CrossAllowed of colours 1.. from the crossing lines' span lists.
void CollectCrossAllowed(SolverState& s, const LineView& line);
// StartRanges of every clue; needs the two steps above.
void BuildStartRanges(SolverState& s, const LineView& line);

// Decides Certain and Reachable of every colour from the start ranges and the
// line's cells as they were before the analysis; false when no placement of
// the clues fits. SettlePlacements is the production one.
using PlacementSettler = bool (*)(SolverState& s, const LineView& line, const std::uint8_t* cells);
// AnalyzeLine with the deciding step given, so another can be compared with it.
LineResult AnalyzeLineWith(SolverState& s, LineKind kind, int index, PlacementSettler settle);
