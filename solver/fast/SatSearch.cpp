#include "solver/fast/SatSearch.h"

#include <algorithm>
#include <cadical.hpp>
#include <cstdint>

#include "solver/fast/LineAutomaton.h"

namespace {
class StopPoller : public CaDiCaL::Terminator {
 public:
  explicit StopPoller(const std::function<bool()>& shouldStop) : shouldStop_(shouldStop) {}
  bool terminate() override {
    fired_ = fired_ || (shouldStop_ && shouldStop_());
    return fired_;
  }
  bool Fired() const { return fired_; }

 private:
  const std::function<bool()>& shouldStop_;
  bool fired_ = false;
};

// Colours of a set below colour c.
int RankOf(ColorSet set, int color) { return BitCount(set & (ColorBit(color) - 1)); }
}  // namespace

SatSearch::SatSearch(const FastLines& lines, const GridState& grid)
    : lines_(lines), grid_(grid), solver_(std::make_unique<CaDiCaL::Solver>()) {
  // Most variables (colours a cell does not take, states and transitions a
  // line does not use) are false in a solution; deciding them false first,
  // in the solver's steady mode only, found solutions several times sooner
  // on the corpus's hardest puzzles.
  solver_->set("phase", 0);
  // A clause found false at once (a symmetry no solution keeps) is no news
  // for the standard output the tools print their reports on.
  solver_->set("quiet", 1);
  solver_->set("stabilizeonly", 1);
  EncodeCells();
  for (int r = 0; r < lines.Rows; ++r) EncodeLine(true, r);
  for (int c = 0; c < lines.Cols; ++c) EncodeLine(false, c);
}

SatSearch::~SatSearch() = default;

void SatSearch::AddClause(std::initializer_list<int> literals) {
  for (int literal : literals)
    if (literal != 0) solver_->add(literal);
  solver_->add(0);
}

int SatSearch::CellLiteral(int cell, int color) const {
  if (firstVar_[cell] == 0) return 0;
  return firstVar_[cell] + RankOf(grid_.At(cell), color);
}

void SatSearch::AddAtMostOne(const std::vector<int>& literals) {
  if (literals.size() <= 4) {
    for (std::size_t a = 0; a < literals.size(); ++a)
      for (std::size_t b = a + 1; b < literals.size(); ++b) AddClause({-literals[a], -literals[b]});
    return;
  }
  // seen_j: one of literals 0..j is true.
  int seen = nextVar_++;
  AddClause({-literals[0], seen});
  for (std::size_t j = 1; j < literals.size(); ++j) {
    AddClause({-seen, -literals[j]});
    if (j + 1 == literals.size()) break;
    const int next = nextVar_++;
    AddClause({-seen, next});
    AddClause({-literals[j], next});
    seen = next;
  }
}

void SatSearch::EncodeCells() {
  firstVar_.assign(grid_.CellCount(), 0);
  for (int cell = 0; cell < grid_.CellCount(); ++cell) {
    const ColorSet colors = grid_.At(cell);
    if (IsDecided(colors)) continue;
    const int count = BitCount(colors);
    firstVar_[cell] = nextVar_;
    nextVar_ += count;
    for (int v = 0; v < count; ++v) solver_->add(firstVar_[cell] + v);
    solver_->add(0);
    for (int a = 0; a < count; ++a)
      for (int b = a + 1; b < count; ++b)
        AddClause({-(firstVar_[cell] + a), -(firstVar_[cell] + b)});
  }
}

void SatSearch::EncodeLine(bool isRow, int line) {
  const int n = lines_.Length(isRow);
  std::vector<ColorSet> cells(n);
  bool open = false;
  for (int p = 0; p < n; ++p) {
    cells[p] = grid_.At(grid_.CellOf(isRow, line, p));
    open = open || !IsDecided(cells[p]);
  }
  // Propagation checked every decided line against its clues.
  if (!open) return;
  const LineAutomaton automaton(lines_.Clues(isRow, line));
  const int states = automaton.StateCount();
  const std::vector<std::uint8_t> viable = automaton.ViableStates(cells.data(), n);
  // One variable per viable (position, state): the filling passes it; at
  // least one per position.
  std::vector<int> stateVar(viable.size(), 0);
  for (std::size_t i = 0; i < viable.size(); ++i)
    if (viable[i]) stateVar[i] = nextVar_++;
  for (int i = 0; i <= n; ++i) {
    std::vector<int> passed;
    for (int q = 0; q < states; ++q)
      if (stateVar[i * states + q]) passed.push_back(stateVar[i * states + q]);
    for (int v : passed) solver_->add(v);
    solver_->add(0);
    AddAtMostOne(passed);
  }
  // The run of the automaton over the cells: a state passed and the colour
  // of the cell lead to the next state, and a state reached came from one
  // of its (at most two) predecessors, with the colour between them where
  // it is known. Without a variable per transition the problem is about a
  // third smaller, and the solver found the first solutions of the
  // hardest corpus puzzles sooner (up to twice as soon); on random
  // pictures the time varies either way from seed to seed.
  for (int i = 0; i < n; ++i) {
    const int cell = grid_.CellOf(isRow, line, i);
    const int* here = &stateVar[static_cast<std::size_t>(i) * states];
    const int* there = here + states;
    for (int q = 0; q < states; ++q) {
      if (!here[q]) continue;
      for (ColorSet rest = cells[i]; rest != 0; rest &= rest - 1) {
        const int color = LowestBit(rest);
        const int next = automaton.Next(q, color);
        const int to = next == LineAutomaton::kNone ? 0 : there[next];
        AddClause({-here[q], -CellLiteral(cell, color), to});
        if (!to && !CellLiteral(cell, color)) break;  // the state cannot be passed at all
      }
    }
    for (int q = 0; q < states; ++q) {
      if (!there[q]) continue;
      const int stay = here[q];
      const int advance = q > 0 ? here[q - 1] : 0;
      AddClause({-there[q], stay, advance});
      for (ColorSet rest = cells[i]; rest != 0; rest &= rest - 1) {
        const int color = LowestBit(rest);
        const int x = CellLiteral(cell, color);
        const int fromStay = stay && automaton.Next(q, color) == q ? stay : 0;
        const int fromAdvance = advance && automaton.Next(q - 1, color) == q ? advance : 0;
        AddClause({-there[q], -x, fromStay, fromAdvance});
      }
    }
  }
}

SatSearch::Outcome SatSearch::Next(std::vector<int>& solution,
                                   const std::function<bool()>& shouldStop,
                                   std::int64_t conflicts) {
  if (exhausted_) return Outcome::Exhausted;
  StopPoller poller(shouldStop);
  solver_->connect_terminator(&poller);
  if (conflicts >= 0)
    solver_->limit("conflicts", static_cast<int>(std::min<std::int64_t>(conflicts, INT32_MAX)));
  ++calls_;
  const int result = solver_->solve();
  solver_->disconnect_terminator();
  if (result == 20) {
    exhausted_ = true;
    return Outcome::Exhausted;
  }
  if (result != 10)
    return poller.Fired() || conflicts < 0 ? Outcome::Stopped : Outcome::OutOfConflicts;

  solution.assign(grid_.CellCount(), 0);
  for (int cell = 0; cell < grid_.CellCount(); ++cell) {
    const ColorSet colors = grid_.At(cell);
    solution[cell] = LowestBit(colors);
    if (firstVar_[cell])
      for (ColorSet rest = colors; rest != 0; rest &= rest - 1)
        if (solver_->val(CellLiteral(cell, LowestBit(rest))) > 0) solution[cell] = LowestBit(rest);
  }
  Block(solution);
  return Outcome::Found;
}

void SatSearch::RequireSymmetry(const std::vector<int>& map) {
  for (int cell = 0; cell < grid_.CellCount(); ++cell) {
    const int image = map[cell];
    if (image == cell) continue;
    // Each colour of the cell forces the same colour on its image; a
    // decided cell's colour (literal 0) holds, so only the image's is added.
    for (ColorSet rest = grid_.At(cell); rest != 0; rest &= rest - 1) {
      const int color = LowestBit(rest);
      const int own = CellLiteral(cell, color);
      if (!(grid_.At(image) & ColorBit(color)))
        AddClause({-own});
      else if (const int other = CellLiteral(image, color))
        AddClause({-own, other});
    }
  }
}

void SatSearch::Block(const std::vector<int>& chosen) {
  // A solution outside the domains (found by a search over wider ones) is
  // ruled out already.
  for (int cell = 0; cell < grid_.CellCount(); ++cell)
    if (!(grid_.At(cell) & ColorBit(chosen[cell]))) return;
  bool open = false;
  for (int cell = 0; cell < grid_.CellCount(); ++cell)
    if (firstVar_[cell]) {
      solver_->add(-CellLiteral(cell, chosen[cell]));
      open = true;
    }
  solver_->add(0);
  // Nothing open: the one solution there is was just given.
  if (!open) exhausted_ = true;
}
