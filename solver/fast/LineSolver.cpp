#include "solver/fast/LineSolver.h"

bool LineSolver::FitsLeft(const ClueLine& clues, int k, int s) const {
  if (k > 0 && clues[k - 1].Color == clues[k].Color)
    return s >= 1 && canBackground_[s - 1] && Fwd(k, s - 1);
  return Fwd(k, s);
}

bool LineSolver::FitsRight(const ClueLine& clues, int k, int e) const {
  if (k + 1 < m_ && clues[k + 1].Color == clues[k].Color)
    return e < n_ && canBackground_[e] && Bwd(k + 1, e + 1);
  return Bwd(k + 1, e);
}

bool LineSolver::Solve(const ClueLine& clues, ColorSet* cells, int n) {
  n_ = n;
  m_ = static_cast<int>(clues.size());
  const int w = n + 1;
  canBackground_.assign(n, 0);
  for (int i = 0; i < n; ++i) canBackground_[i] = (cells[i] & kBackgroundBit) != 0;
  blocked_.assign(static_cast<std::size_t>(m_) * w, 0);
  for (int k = 0; k < m_; ++k) {
    const ColorSet bit = ColorBit(clues[k].Color);
    int* row = &blocked_[k * w];
    for (int i = 0; i < n; ++i) row[i + 1] = row[i] + ((cells[i] & bit) ? 0 : 1);
  }

  fwd_.assign(static_cast<std::size_t>(m_ + 1) * w, 0);
  fwd_[0] = 1;
  for (int i = 1; i <= n; ++i) fwd_[i] = fwd_[i - 1] && canBackground_[i - 1];
  for (int k = 1; k <= m_; ++k) {
    const int length = clues[k - 1].Length;
    for (int i = 1; i <= n; ++i) {
      bool ok = Fwd(k, i - 1) && canBackground_[i - 1];
      if (!ok && i >= length)
        ok = BlockFits(k - 1, i - length, i) && FitsLeft(clues, k - 1, i - length);
      fwd_[k * w + i] = ok;
    }
  }
  if (!Fwd(m_, n)) return false;

  bwd_.assign(static_cast<std::size_t>(m_ + 1) * w, 0);
  bwd_[m_ * w + n] = 1;
  for (int i = n - 1; i >= 0; --i) bwd_[m_ * w + i] = Bwd(m_, i + 1) && canBackground_[i];
  for (int k = m_ - 1; k >= 0; --k) {
    const int length = clues[k].Length;
    for (int i = n - 1; i >= 0; --i) {
      bool ok = Bwd(k, i + 1) && canBackground_[i];
      if (!ok && i + length <= n)
        ok = BlockFits(k, i, i + length) && FitsRight(clues, k, i + length);
      bwd_[k * w + i] = ok;
    }
  }

  // The colours each cell takes in some filling: background where a gap
  // between clue k-1 and clue k may lie, clue k's colour wherever one of
  // its fitting starts covers the cell.
  std::vector<ColorSet>& possible = possible_;
  possible.assign(n, 0);
  for (int i = 0; i < n; ++i) {
    if (!canBackground_[i]) continue;
    for (int k = 0; k <= m_; ++k)
      if (Fwd(k, i) && Bwd(k, i + 1)) {
        possible[i] = kBackgroundBit;
        break;
      }
  }
  cover_.assign(w, 0);
  for (int k = 0; k < m_; ++k) {
    const int length = clues[k].Length;
    std::fill(cover_.begin(), cover_.end(), 0);
    for (int s = 0; s + length <= n; ++s)
      if (BlockFits(k, s, s + length) && FitsLeft(clues, k, s) && FitsRight(clues, k, s + length)) {
        ++cover_[s];
        --cover_[s + length];
      }
    const ColorSet bit = ColorBit(clues[k].Color);
    int running = 0;
    for (int i = 0; i < n; ++i) {
      running += cover_[i];
      if (running > 0) possible[i] |= bit;
    }
  }
  for (int i = 0; i < n; ++i) cells[i] = possible[i];
  return true;
}

int LineSolver::FailedClue() const {
  for (int k = 1; k <= m_; ++k) {
    bool placed = false;
    for (int i = 0; i <= n_ && !placed; ++i) placed = Fwd(k, i);
    if (!placed) return k - 1;
  }
  return m_ > 0 ? m_ - 1 : 0;
}
