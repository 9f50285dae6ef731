#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Matrix.h"
#include "model/Puzzle.h"
#include "model/Settings.h"
#include "solver/LineAnalysisMasks.h"
#include "solver/LineMask.h"
#include "solver/LineResultCache.h"
#include "solver/SolverFlags.h"
#include "solver/SolverHost.h"
#include "solver/SolverTypes.h"

// Lines are at most 127 long, so per-line counters fit fixed arrays.
constexpr int kLineSlots = 128;
using LineBytes = std::array<std::uint8_t, kLineSlots>;
using TwinMatrix = std::vector<std::vector<std::int8_t>>;
// A byte per line, not a bit: the engine reads and writes them at every line
// it analyses, and the redraw scans them after every line that marked cells.
using LineFlags = std::vector<std::uint8_t>;
// [line][colour]: a set of positions per line and colour.
using AllowedMasks = std::vector<std::vector<LineMask>>;

// One saved state of the search: the picture and the span masks (both
// copies); the search restores colours 1 .. ColorCount-1 from it.
struct StateStack {
  ByteGrid Cells;
  AllowedMasks RowSpans, ColSpans, ColSpansOfRow, RowSpansOfCol;
  std::unique_ptr<StateStack> Next;
};

// Everything one build works on. Created by the build command after the clue
// checks and released, nodes included, before the command returns. The
// picture lives in the puzzle record and outlives it.
struct SolverState {
  SolverState(Puzzle& puzzle, const Settings& settings, SolverFlags& flags, SolverHost& host);
  ~SolverState();
  SolverState(const SolverState&) = delete;
  SolverState& operator=(const SolverState&) = delete;

  Puzzle& puzzle;
  const Settings& settings;
  SolverFlags& Flags;
  SolverHost& Host;

  // Clues of each line in reading order, empty clue cells skipped.
  LineBytes RowClueCount{}, ColClueCount{};
  LineBytes RowClueSum{}, ColClueSum{};
  ByteGrid RowClues, ColClues;
  ByteGrid RowClueColors, ColClueColors;
  // 1 where clue k has the colour of clue k-1, so their blocks need a gap.
  ByteGrid RowSameColor, ColSameColor;
  // First earlier clue of the line with the same number and colour, or -1.
  TwinMatrix RowTwin, ColTwin;
  // Lines in processing order, by descending priority weight.
  LineBytes RowOrder{}, ColOrder{};

  // [line][colour]: the positions of the line where the colour may still stand.
  AllowedMasks RowSpans, ColSpans;
  // The same sets as the crossing lines see them, so a line reads what its
  // crossing lines allow in one word per colour: ColSpansOfRow[r][x] holds c
  // when ColSpans[c][x] holds r; RowSpansOfCol likewise. SetAllowed keeps the
  // two in step.
  AllowedMasks ColSpansOfRow, RowSpansOfCol;

  LineFlags RowDirty, ColDirty;    // to be (re)examined by the engine
  LineFlags RowRedraw, ColRedraw;  // analysed since the last redraw

  // Line analysis workspace, rewritten by every analysis.
  int MaxClues = 0;
  LineMasks Masks;
  // Earlier analyses by what decided them, answered again without the work.
  LineResultCache LineCache;

  // Results and bookkeeping of the build.
  bool ConflictIsRow = false;
  std::uint8_t ConflictLine = 0;
  std::uint8_t ConflictClue = 0;
  BuildDuration BuildTime;
  std::uint32_t VariantCount = 0;
  std::unique_ptr<StateStack> StateTop;
  // Records popped from the stack, kept for the next pushes.
  std::unique_ptr<StateStack> SpareStates;
  // Every line analysis of the build, conflicts included (for statistics).
  std::uint64_t LinesAnalysed = 0;
};

// Creates the workspace, the four flag arrays (all false), the span masks
// with the whole line for every colour, and fills the twins. The clue tables
// must be filled.
void CreateWorkingLists(SolverState& s);

// What line `index` of `kind` allows for `color` becomes `allowed`; the
// crossing lines' copy follows.
void SetAllowed(SolverState& s, LineKind kind, int index, int color, LineMask allowed);

// Releases every saved search state with its lists, spare records included.
void DiscardStateStack(SolverState& s);

// Releases the whole working state; safe to call twice.
void ReleaseWorkingState(SolverState& s);
