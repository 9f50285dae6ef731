#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Matrix.h"
#include "model/Puzzle.h"
#include "model/Settings.h"
#include "solver/SolverFlags.h"
#include "solver/SolverHost.h"
#include "solver/SolverTypes.h"
#include "solver/SpanList.h"

// Lines are at most 127 long, so per-line counters fit fixed arrays.
constexpr int kLineSlots = 128;
using TLineBytes = std::array<std::uint8_t, kLineSlots>;
using TTwinMatrix = std::vector<std::vector<std::int8_t>>;
using TLineFlags = std::vector<bool>;

// One saved state of the search: the picture and the span lists of colours
// 1 .. ColorCount-1. The search pushes, restores and pops these.
struct TStateStack {
  parr2 Cells;
  TSLMatr RowSpans;
  TSLMatr ColSpans;
  std::unique_ptr<TStateStack> Next;
};

// Everything one build works on. Created by the build command after the clue
// checks and released, nodes included, before the command returns. The
// picture lives in the puzzle record and outlives it.
struct TSolverState {
  TSolverState(TJP& jp, const TSettings& settings, TSolverFlags& flags, TSolverHost& host);
  ~TSolverState();
  TSolverState(const TSolverState&) = delete;
  TSolverState& operator=(const TSolverState&) = delete;

  TJP& Jp;
  const TSettings& Settings;
  TSolverFlags& Flags;
  TSolverHost& Host;

  // Declared first so it is destroyed last, after every list gave its nodes back.
  TSpanPool Nodes;

  // Clues of each line in reading order, empty clue cells skipped.
  TLineBytes RowClueCount{}, ColClueCount{};
  TLineBytes RowClueSum{}, ColClueSum{};
  parr2 RowClues, ColClues;
  parr2 RowClueColors, ColClueColors;
  // 1 where clue k has the colour of clue k-1, so their blocks need a gap.
  parr2 RowSameColor, ColSameColor;
  // First earlier clue of the line with the same number and colour, or -1.
  TTwinMatrix RowTwin, ColTwin;
  // Lines in processing order, by descending priority weight.
  TLineBytes RowOrder{}, ColOrder{};

  // [line][colour]: the positions of the line where the colour may still stand.
  TSLMatr RowSpans, ColSpans;

  TLineFlags RowDirty, ColDirty;    // to be (re)examined by the engine
  TLineFlags RowRedraw, ColRedraw;  // analysed since the last redraw

  // Line analysis workspace, emptied after every analysis.
  int MaxClues = 0;
  TSLArr StartRanges;                // per clue, inclusive start ranges
  std::vector<TSLNode*> RangeCursor; // per clue, range of the current block
  parr1 LeftStart, RightStart;       // per clue, starts of the two packings
  TSLArr CrossAllowed, KnownRuns, Reachable, Certain, Placed;  // per colour
  std::vector<TSLNode*> PlacedCursor;                          // per colour
  TSLHead ForbiddenStarts;
  TSLHead Uncovered;
  std::array<bool, kLineSlots> CrossMark{};
  // Clue whose footprint starts at a position in the current leftmost packing;
  // starts are strictly increasing there, so the position names the clue.
  TLineBytes FootprintClue{};

  // Results and bookkeeping of the build.
  bool ConflictIsRow = false;
  std::uint8_t ConflictLine = 0;
  std::uint8_t ConflictClue = 0;
  TBuildTime BuildTime;
  std::uint32_t VariantCount = 0;
  std::unique_ptr<TStateStack> StateTop;
  // Every line analysis of the build, conflicts included (for statistics).
  std::uint64_t LinesAnalysed = 0;
};

// Creates the workspace (all lists empty), the four flag arrays (all false),
// RowSpans/ColSpans with one span over the whole line for every colour, and
// fills the twins. The clue tables must be filled.
void CreateWorkingLists(TSolverState& s);

// Releases every saved search state with its lists.
void DiscardStateStack(TSolverState& s);

// Releases the whole working state, nodes included; safe to call twice.
void ReleaseWorkingState(TSolverState& s);
