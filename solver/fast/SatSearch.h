#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "model/Matrix.h"
#include "solver/fast/GridState.h"
#include "solver/fast/LineAutomaton.h"

namespace CaDiCaL {
class Solver;
}

// The cells propagation and probing left open, as a SAT problem: one
// variable per cell and colour it may still take (exactly one of them
// true), each line not yet decided as the run of its automaton over the
// positions, decided cells as constants. Each solution found is blocked by
// a clause, so Next gives every solution exactly once.
class SatSearch {
 public:
  // A literal that always holds (a clause with it is left out); 0 stands
  // for one that never does.
  static constexpr int kTrue = INT32_MAX;
  // OutOfConflicts: the conflict budget ran out first. Refuted: no
  // solution keeps to the assumptions (FailedAssumptions says which of
  // them sufficed for that), though there may be others.
  enum class Outcome { Found, Exhausted, Stopped, OutOfConflicts, Refuted };
  // Switching: the solver's own switching between its focused mode
  // (frequent restarts) and its stable one (rare restarts, decisions kept
  // to the best assignment seen). StableOnly: the stable mode throughout.
  enum class Mode { Switching, StableOnly };

  SatSearch(const FastLines& lines, const GridState& grid, Mode mode = Mode::Switching);
  ~SatSearch();

  // The next solution, the dense colour of every cell; conflicts: the
  // solver's budget for this call, negative for none.
  Outcome Next(std::vector<int>& solution, const std::function<bool()>& shouldStop,
               std::int64_t conflicts = -1);
  // Rules out a solution found elsewhere (the dense colour of every cell),
  // which may lie outside the domains this search was built on; Next never
  // gives it.
  void Block(const std::vector<int>& solution);
  // Allows only solutions that the map of cells onto cells (cell -> map[cell])
  // leaves as they are.
  void RequireSymmetry(const std::vector<int>& map);
  // Makes the solver try first the values of a known solution (the dense
  // colour of every cell, within the domains): another solution is most
  // often a small change of one, and the solver's own phases after a
  // solution it found are the same.
  void Prefer(const std::vector<int>& solution);
  // Holds the cells to the colours of `picture` (a dense colour per cell,
  // within the domains) for the next call of Next only.
  void Assume(const std::vector<int>& cells, const std::vector<int>& picture);
  // After Refuted: the assumed cells that the refutation used.
  std::vector<int> FailedAssumptions() const;
  std::uint64_t Calls() const { return calls_; }

 private:
  // The literal "cell has dense colour c"; 0 for a decided cell (then
  // the caller knows whether it holds).
  int CellLiteral(int cell, int color) const;
  void EncodeCells();
  void EncodeLine(bool isRow, int line);
  // Zeros (literals of decided cells, states past the last viable one) are
  // left out, and a clause with kTrue is; every caller passes only zeros
  // that stand for false.
  void AddClause(std::initializer_list<int> literals);

  const FastLines& lines_;
  const GridState& grid_;
  std::unique_ptr<CaDiCaL::Solver> solver_;
  std::vector<int> firstVar_;  // per cell, 0 when decided
  // Per open line (rows, then columns): its automaton and the literals
  // "the state at position i is q or later", at [i * (states + 1) + q].
  struct EncodedLine {
    bool IsRow;
    int Line;
    LineAutomaton Automaton;
    std::vector<int> Reached;
  };
  std::vector<EncodedLine> encodedLines_;
  std::vector<std::pair<int, int>> assumed_;  // (cell, literal) for the next call
  std::vector<std::pair<int, int>> lastAssumed_;
  int nextVar_ = 1;
  bool exhausted_ = false;
  std::uint64_t calls_ = 0;
};
