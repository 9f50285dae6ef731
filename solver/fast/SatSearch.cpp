#include "solver/fast/SatSearch.h"

#include <algorithm>
#include <cadical.hpp>
#include <cstdint>
#include <utility>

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

// The negation of a literal that may be a constant (0 for false, kTrue).
int Negated(int literal) {
  if (literal == SatSearch::kTrue) return 0;
  return literal == 0 ? SatSearch::kTrue : -literal;
}

// Colours of a set below colour c.
int RankOf(ColorSet set, int color) { return BitCount(set & (ColorBit(color) - 1)); }
}  // namespace

SatSearch::SatSearch(const FastLines& lines, const GridState& grid, Mode mode)
    : lines_(lines), grid_(grid), solver_(std::make_unique<CaDiCaL::Solver>()) {
  // A clause found false at once (a symmetry no solution keeps) is no news
  // for the standard output the tools print their reports on.
  solver_->set("quiet", 1);
  if (mode == Mode::StableOnly) solver_->set("stabilizeonly", 1);
  // The solver keeps its own decision phases (and, switching, its own mode
  // switches): with the lines in order form, deciding variables false first
  // in steady mode only found the first solutions of large random pictures
  // later, and those of the hardest corpus puzzles no sooner.
  EncodeCells();
  for (int r = 0; r < lines.Rows; ++r) EncodeLine(true, r);
  for (int c = 0; c < lines.Cols; ++c) EncodeLine(false, c);
}

SatSearch::~SatSearch() = default;

void SatSearch::AddClause(std::initializer_list<int> literals) {
  for (int literal : literals)
    if (literal == kTrue) return;
  for (int literal : literals)
    if (literal != 0) solver_->add(literal);
  solver_->add(0);
}

int SatSearch::CellLiteral(int cell, int color) const {
  if (firstVar_[cell] == 0) return 0;
  return firstVar_[cell] + RankOf(grid_.At(cell), color);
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
  if (!viable[static_cast<std::size_t>(n) * states + automaton.Accepting()]) {
    solver_->add(0);  // the line cannot be filled
    return;
  }
  // The run of the automaton in order form: reached(i, q) is "the state at
  // position i is q or later", true up to the first viable state, false
  // past the last. The state rises by at most one per cell, so the state at
  // i is q exactly when reached(i, q) and not reached(i, q + 1), and a clue
  // having started is one literal. Against a variable per (position, state)
  // with exactly one per position, the problem has half the variables, and
  // the solver found the first solutions of large random pictures two to
  // four times sooner.
  const int width = states + 1;
  std::vector<int> reached(static_cast<std::size_t>(n + 1) * width, 0);
  for (int i = 0; i <= n; ++i) {
    int lowest = states, highest = -1;
    for (int q = 0; q < states; ++q)
      if (viable[i * states + q]) {
        lowest = std::min(lowest, q);
        highest = std::max(highest, q);
      }
    for (int q = 0; q <= highest; ++q) reached[i * width + q] = q <= lowest ? kTrue : nextVar_++;
  }
  const auto at = [&](int i, int q) { return reached[i * width + q]; };
  for (int i = 0; i <= n; ++i)
    for (int q = 1; q < states; ++q) {
      AddClause({Negated(at(i, q)), at(i, q - 1)});
      if (i == n) continue;
      AddClause({Negated(at(i, q)), at(i + 1, q)});      // never falls back
      AddClause({Negated(at(i + 1, q)), at(i, q - 1)});  // rises by one at most
    }
  for (int i = 0; i <= n; ++i)
    for (int q = 0; q < states; ++q)
      if (!viable[i * states + q]) AddClause({Negated(at(i, q)), at(i, q + 1)});
  // In state q, the colour of the cell decides whether the state stays or
  // rises (or that it cannot be the cell's colour).
  for (int i = 0; i < n; ++i) {
    const int cell = grid_.CellOf(isRow, line, i);
    for (int q = 0; q < states; ++q) {
      if (!viable[i * states + q]) continue;
      const int rises = q + 1 < states ? at(i + 1, q + 1) : 0;
      for (ColorSet rest = cells[i]; rest != 0; rest &= rest - 1) {
        const int color = LowestBit(rest);
        const int holds = firstVar_[cell] ? CellLiteral(cell, color) : kTrue;
        const int next = automaton.Next(q, color);
        const int then = next == LineAutomaton::kNone ? 0 : next == q ? Negated(rises) : rises;
        AddClause({Negated(holds), Negated(at(i, q)), at(i, q + 1), then});
      }
    }
  }
  // The clauses above tie a colour to the state only once the state is
  // known exactly. A colour also bounds the states before and after its
  // cell to those that can read it and those reading it leads to: a cell
  // of the last clue's colour then puts every later cell past the clues
  // of other colours, without the solver pinning a state first.
  for (ColorSet rest = ColorsOfLine(lines_.Clues(isRow, line)); rest != 0; rest &= rest - 1) {
    const int color = LowestBit(rest);
    std::vector<std::uint8_t> reads(states, 0), leadsTo(states, 0);
    for (int q = 0; q < states; ++q)
      if (const int next = automaton.Next(q, color); next != LineAutomaton::kNone) {
        reads[q] = 1;
        leadsTo[next] = 1;
      }
    for (int i = 0; i < n; ++i) {
      if (!(cells[i] & ColorBit(color))) continue;
      const int cell = grid_.CellOf(isRow, line, i);
      if (!firstVar_[cell]) continue;
      const int holds = CellLiteral(cell, color);
      for (const auto& [position, allowed] : {std::pair{i, &reads}, std::pair{i + 1, &leadsTo}})
        for (int a = 0; a < states; ++a) {
          if ((*allowed)[a]) continue;
          int b = a;
          while (b + 1 < states && !(*allowed)[b + 1]) ++b;
          AddClause({-holds, Negated(at(position, a)), at(position, b + 1)});
          a = b;
        }
    }
  }
  encodedLines_.push_back({isRow, line, automaton, std::move(reached)});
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
  for (const auto& [cell, literal] : assumed_) solver_->assume(literal);
  lastAssumed_ = std::move(assumed_);
  assumed_.clear();
  const int result = solver_->solve();
  solver_->disconnect_terminator();
  if (result == 20) {
    const auto failed = [&](const std::pair<int, int>& a) { return solver_->failed(a.second); };
    if (std::any_of(lastAssumed_.begin(), lastAssumed_.end(), failed)) return Outcome::Refuted;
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

void SatSearch::Prefer(const std::vector<int>& solution) {
  for (int cell = 0; cell < grid_.CellCount(); ++cell) {
    if (!firstVar_[cell]) continue;
    for (ColorSet rest = grid_.At(cell); rest != 0; rest &= rest - 1) {
      const int color = LowestBit(rest);
      const int literal = CellLiteral(cell, color);
      solver_->phase(color == solution[cell] ? literal : -literal);
    }
  }
  // The states of each line's run over the solution; a line the solution
  // does not fill (a guess at one) keeps the solver's phases.
  for (const EncodedLine& encoded : encodedLines_) {
    const int n = lines_.Length(encoded.IsRow), width = encoded.Automaton.StateCount() + 1;
    std::vector<int> states(n + 1, LineAutomaton::kNone);
    states[0] = 0;
    for (int i = 0; i < n && states[i] != LineAutomaton::kNone; ++i)
      states[i + 1] =
          encoded.Automaton.Next(states[i], solution[grid_.CellOf(encoded.IsRow, encoded.Line, i)]);
    if (states[n] != encoded.Automaton.Accepting()) continue;
    for (int i = 0; i <= n; ++i)
      for (int q = 0; q < width; ++q) {
        const int literal = encoded.Reached[i * width + q];
        if (literal != 0 && literal != kTrue) solver_->phase(q <= states[i] ? literal : -literal);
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

void SatSearch::Assume(const std::vector<int>& cells, const std::vector<int>& picture) {
  for (const int cell : cells)
    // A decided cell holds or not already; a colour outside the domain is
    // left to the search.
    if (firstVar_[cell] && (grid_.At(cell) & ColorBit(picture[cell])))
      assumed_.emplace_back(cell, CellLiteral(cell, picture[cell]));
}

std::vector<int> SatSearch::FailedAssumptions() const {
  std::vector<int> cells;
  for (const auto& [cell, literal] : lastAssumed_)
    if (solver_->failed(literal)) cells.push_back(cell);
  return cells;
}
