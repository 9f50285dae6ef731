#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Matrix.h"
#include "model/Puzzle.h"

// The fast engine: a strict complete line solver, propagation of changed
// lines, probing of undetermined cells, and for what probing leaves a short
// search by guessing (on small grids then one that probes at each guess, on
// larger ones a search by projections for a first solution, its near
// misses mended by the SAT search, and one guided by that solution, and on
// few colours the probing one restarted on other paths), then
// a SAT search. It reads only the clue numbers and colours of the puzzle (the
// picture is not used: every build starts from all undetermined) and never
// changes the puzzle. A line without clues is all background.

enum class FastStatus {
  Solved,     // propagation and probing decided every cell: one solution
  Unique,     // the search ran out after exactly one solution
  Multiple,   // two or more solutions were found
  Found,      // one solution, and the search stopped there (limit or callback)
  None,       // probing or the search ran out without a solution
  Conflict,   // propagation from the clues alone met a line that cannot be filled
  Invalid,    // the clues are refused before solving (Message says why)
  Cancelled,  // ShouldStop asked to stop before the answer was known
};

// What a solution callback tells the engine.
enum class FastNext { Continue, Stop };

struct FastOptions {
  // Solutions to look for; 0 = every one.
  std::uint64_t MaxSolutions = 2;
  // Called with each solution the moment it is found (number counts from 1;
  // the picture is RowCount x ColCount colour indices). Stop ends the search
  // there. Without a callback the solutions are kept in FastResult::Solutions.
  std::function<FastNext(std::uint64_t number, const ByteGrid& picture)> OnSolution;
  // Polled often (between line solutions, probes and inside the SAT solver);
  // true cancels the solve, which then returns Cancelled (solutions already
  // given stay given). Safe to back by an std::atomic<bool> set from another
  // thread.
  std::function<bool()> ShouldStop;
  // Line solutions per cell the search by guessing may spend before the SAT
  // search goes on from where probing ended (0: the SAT search at once).
  std::uint64_t GuessLinesPerCell = 5;
  // When that search gives up without a solution, on grids of up to
  // ProbingGuessMaxCells cells that probing left almost wholly open (random
  // pictures of few colours; where probing decided a fair part, the rest
  // is a hard core the SAT search does better on): line solutions per cell
  // for a search that probes at each guess before the SAT search (0: none).
  std::uint64_t ProbingGuessLinesPerCell = 1000;
  int ProbingGuessMaxCells = 1600;
  // On larger grids, for a picture of up to RestartMaxColors colours
  // (background included) that probing left almost wholly open: that search
  // restarted on other paths while the runs give nothing (see
  // RestartSearch.h), with line solutions per cell for all runs and for the
  // first (0: none), and the seed of its random choices. On more colours
  // its runs seldom find what the SAT search would not find sooner.
  std::size_t RestartMaxColors = 2;
  std::uint64_t RestartLinesPerCell = 4000;
  std::uint64_t RestartFirstRunLinesPerCell = 50;
  std::uint32_t RestartSeed = 1;
  // On grids larger than ProbingGuessMaxCells that probing left at least
  // half open, when guessing found nothing (see below for its place
  // beside the restarted search):
  // steps of the projection search for a first solution (see
  // ProjectionSearch.h; 0: none) and the seed of its random weights; then
  // line solutions per cell for a search guided by that solution that looks
  // for the next ones before the SAT search. The random pictures it solves
  // within seconds took up to 3500 steps; near-unique ones of 50 x 50 cells
  // in six colours took over 100000 (under a minute), where the SAT search
  // after it found nothing within a minute. The price: on a large grid
  // without a solution the SAT search shows that only after these steps.
  std::uint64_t ProjectionSteps = 150000;
  std::uint32_t ProjectionSeed = 1;
  // On pictures of up to ShortProjectionMaxColors colours (background
  // included) the projection search takes at most ShortProjectionSteps:
  // near-unique random ones of 50 x 50 cells in three colours came from the
  // SAT search after it in 20-40 s, and from a longer projection search
  // seldom and later.
  std::size_t ShortProjectionMaxColors = 3;
  std::uint64_t ShortProjectionSteps = 10000;
  // Steps without a nearer miss after which the projection search hands
  // its nearest miss to a repair by the SAT search (see NearMissRepair.h),
  // when RepairNearMisses, and goes on when that fails (see
  // ProjectionSearch.h for its fresh starts).
  std::uint64_t ProjectionStallSteps = 400;
  bool RepairNearMisses = true;
  std::uint64_t GuidedLinesPerCell = 50;
  // Below this share of cells filled by the clues the restarted search
  // comes before the projection search, which otherwise goes first.
  double RestartFirstBelowFilledShare = 0.4;
  // On grids of up to this many cells the SAT solver switches between its
  // focused mode and its stable one as it sees fit; on larger ones it keeps
  // to the stable mode (see SatSearch::Mode).
  int SatSwitchingMaxCells = 1600;
};

struct FastResult {
  FastStatus Status = FastStatus::Invalid;
  std::string Message;              // Invalid: the refusal text ("Много: строка 3", ...)
  std::uint64_t SolutionCount = 0;  // solutions found (given to OnSolution or kept)
  std::vector<ByteGrid> Solutions;  // only without OnSolution
  // What propagation and probing decided, 255 where undetermined. For None and
  // Conflict the state at the contradiction.
  ByteGrid Picture;
  // Conflict: the line that cannot be filled, and the first of its clues
  // that cannot follow the ones before it (the last clue when the cells
  // after it cannot be background; 0 for a line without clues).
  bool ConflictIsRow = false;
  int ConflictLine = 0;
  int ConflictClue = 0;
  // Work done, for benchmarks and reports.
  std::uint64_t LinesSolved = 0;
  std::uint64_t Probes = 0;
  std::uint64_t SatCalls = 0;
  std::uint64_t SearchRestarts = 0;   // runs of the restarted probing search
  std::uint64_t ProjectionSteps = 0;  // steps of the projection search
  bool ProjectionFound = false;       // and whether it found a solution
  std::uint64_t NearMissRepairs = 0;  // its near misses handed to the repair
  bool RepairFound = false;           // and whether the repair gave that solution
};

// Solves the puzzle's clues (RowNumbers/RowColors, ColNumbers/ColColors as
// the clue intake leaves them; 0 = no number). Invalid for a malformed
// record, a clue colour 0 or outside the palette ("Недопустимый цвет: ...")
// and a line whose clues cannot fit ("Много: ...").
FastResult SolveFast(const Puzzle& puzzle, const FastOptions& options = {});
