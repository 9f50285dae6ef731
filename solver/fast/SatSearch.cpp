#include "solver/fast/SatSearch.h"

#include <cadical.hpp>

#include "solver/fast/LineAutomaton.h"

namespace {
class StopPoller : public CaDiCaL::Terminator {
 public:
  explicit StopPoller(const std::function<bool()>& shouldStop) : shouldStop_(shouldStop) {}
  bool terminate() override { return shouldStop_ && shouldStop_(); }

 private:
  const std::function<bool()>& shouldStop_;
};

// Colours of a set below colour c.
int RankOf(ColorSet set, int color) { return BitCount(set & (ColorBit(color) - 1)); }
}  // namespace

SatSearch::SatSearch(const FastLines& lines, const GridState& grid)
    : lines_(lines), grid_(grid), solver_(std::make_unique<CaDiCaL::Solver>()) {
  // Most variables (colours a cell does not take, states a line does not
  // pass) are false in a solution; deciding them false first finds one sooner.
  solver_->set("phase", 0);
  EncodeCells();
  for (int r = 0; r < lines.Rows; ++r) EncodeLine(true, r);
  for (int c = 0; c < lines.Cols; ++c) EncodeLine(false, c);
}

SatSearch::~SatSearch() = default;

void SatSearch::AddClause(std::initializer_list<int> literals) {
  for (int literal : literals) solver_->add(literal);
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
  // One variable per viable (position, state): the filling passes it.
  std::vector<int> stateVar(viable.size(), 0);
  for (std::size_t i = 0; i < viable.size(); ++i)
    if (viable[i]) stateVar[i] = nextVar_++;
  // Exactly one state per position; at most one as a sequential counter.
  for (int i = 0; i <= n; ++i) {
    std::vector<int> passed;
    for (int q = 0; q < states; ++q)
      if (stateVar[i * states + q]) passed.push_back(stateVar[i * states + q]);
    for (int v : passed) solver_->add(v);
    solver_->add(0);
    AddAtMostOne(passed);
  }
  for (int i = 0; i < n; ++i) {
    const int cell = grid_.CellOf(isRow, line, i);
    for (int q = 0; q < states; ++q) {
      const int from = stateVar[i * states + q];
      if (!from) continue;
      for (ColorSet rest = cells[i]; rest != 0; rest &= rest - 1) {
        const int color = LowestBit(rest);
        const int next = automaton.Next(q, color);
        const int to = next == LineAutomaton::kNone ? 0 : stateVar[(i + 1) * states + next];
        const int x = CellLiteral(cell, color);
        if (to && x) AddClause({-from, -x, to});
        if (to && !x) AddClause({-from, to});
        if (!to && x) AddClause({-from, -x});
        if (!to && !x) AddClause({-from});
      }
    }
    // A state passed at i + 1 was reached from one passed at i, by the
    // one colour that leads there from it.
    for (int t = 0; t < states; ++t) {
      const int to = stateVar[(i + 1) * states + t];
      if (!to) continue;
      solver_->add(-to);
      for (int q : {t - 1, t})
        if (q >= 0 && stateVar[i * states + q]) solver_->add(stateVar[i * states + q]);
      solver_->add(0);
      for (ColorSet rest = cells[i]; rest != 0; rest &= rest - 1) {
        const int color = LowestBit(rest);
        // After a gap, background leads to t from t - 1 and from t itself.
        solver_->add(-to);
        if (const int x = CellLiteral(cell, color)) solver_->add(-x);
        for (int q : {t - 1, t})
          if (q >= 0 && automaton.Next(q, color) == t && stateVar[i * states + q])
            solver_->add(stateVar[i * states + q]);
        solver_->add(0);
      }
    }
  }
}

SatSearch::Outcome SatSearch::Next(ByteGrid& picture, const std::function<bool()>& shouldStop) {
  if (exhausted_) return Outcome::Exhausted;
  StopPoller poller(shouldStop);
  solver_->connect_terminator(&poller);
  ++calls_;
  const int result = solver_->solve();
  solver_->disconnect_terminator();
  if (result == 20) {
    exhausted_ = true;
    return Outcome::Exhausted;
  }
  if (result != 10) return Outcome::Stopped;

  picture.assign(grid_.Rows(), ByteRow(grid_.Cols(), 0));
  std::vector<int> blocking;
  for (int cell = 0; cell < grid_.CellCount(); ++cell) {
    const ColorSet colors = grid_.At(cell);
    int chosen = LowestBit(colors);
    if (firstVar_[cell]) {
      for (ColorSet rest = colors; rest != 0; rest &= rest - 1)
        if (solver_->val(CellLiteral(cell, LowestBit(rest))) > 0) chosen = LowestBit(rest);
      blocking.push_back(-CellLiteral(cell, chosen));
    }
    picture[cell / grid_.Cols()][cell % grid_.Cols()] = lines_.PuzzleColor[chosen];
  }
  // Nothing open: the one solution there is was just given.
  if (blocking.empty()) exhausted_ = true;
  for (int literal : blocking) solver_->add(literal);
  solver_->add(0);
  return Outcome::Found;
}
