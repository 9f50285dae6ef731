#pragma once
// The first steps of AnalyzeLine on their own, so tests can look at the start
// ranges the later steps consume. AnalyzeLine is the only production caller.
#include "solver/SolverState.h"

// Direction-independent view of one line of the state.
struct TLineView {
  TSolverState* State = nullptr;
  bool IsRow = true;
  int Index = 0;
  int Length = 0;     // n
  int ClueCount = 0;  // k
  const std::uint8_t* Numbers = nullptr;   // L(m)
  const std::uint8_t* Colors = nullptr;    // col(m)
  const std::uint8_t* SameColor = nullptr; // gap(m)
  const std::int8_t* Twins = nullptr;      // twin(m)
  TSLArr* OwnSpans = nullptr;              // the line's lists, per colour
  TSLMatr* CrossSpans = nullptr;           // lists of the crossing lines
  TLineFlags* CrossDirty = nullptr;
  TLineFlags* Redraw = nullptr;

  std::uint8_t Cell(int p) const {
    return IsRow ? State->Jp.Picture[Index][p] : State->Jp.Picture[p][Index];
  }
  void SetCell(int p, std::uint8_t value) const {
    (IsRow ? State->Jp.Picture[Index][p] : State->Jp.Picture[p][Index]) = value;
  }
};

TLineView MakeLineView(TSolverState& s, TLineKind kind, int index);
// KnownRuns of every colour from the line's decided cells.
void CollectKnownRuns(TSolverState& s, const TLineView& line);
// CrossAllowed of colours 1.. from the crossing lines' span lists.
void CollectCrossAllowed(TSolverState& s, const TLineView& line);
// StartRanges of every clue; needs the two steps above.
void BuildStartRanges(TSolverState& s, const TLineView& line);
