#pragma once
#include <cstdint>
#include <vector>

#include "solver/LineMask.h"
#include "solver/fast/FastLines.h"

// Line solutions kept by the line and its state. Probing and searching take
// their trials back and try again, so the same line meets the same cells
// over and over (on large random pictures four solutions in five repeat one
// made shortly before); looking one up costs a small part of solving it.
// The key is the line's positions per colour, compared in full, so a kept
// solution is given only for the very state it was made for. Lines of more
// than kMaxColors colours (background included) are not kept.
class LineMemo {
 public:
  static constexpr int kMaxColors = 4;

  struct Solution {
    bool Fits = false;
    int FailedClue = 0;  // when it does not fit
    LineMask Changed = 0;
    // Per colour of the line, in the order of Colors(): the positions some
    // filling gives it.
    const LineMask* Fillable = nullptr;
  };

  explicit LineMemo(const FastLines& lines);

  // The dense colours of the line (rows first, then columns), background
  // first; empty when the line has too many to be kept.
  const std::vector<int>& Colors(int lineId) const { return lineColors_[lineId]; }
  // The solution kept for the line in the state whose hash and positions
  // (per dense colour) are given; false when there is none.
  bool Find(int lineId, std::uint64_t hash, const LineMask* positions, Solution& solution) const;
  // Keeps a solution (fillable per colour of Colors(lineId)), in place of
  // whatever shared its slot.
  void Keep(int lineId, std::uint64_t hash, const LineMask* positions, bool fits, int failedClue,
            LineMask changed, const LineMask* fillable);

 private:
  struct Header {
    std::uint64_t Hash = 0;
    int LineId = -1;
    int FailedClue = 0;
    bool Fits = false;
  };
  std::size_t SlotOf(int lineId, std::uint64_t hash) const;

  std::vector<std::vector<int>> lineColors_;
  int stride_ = 0;  // masks per slot: positions and fillable per colour, then changed
  std::vector<Header> headers_;
  std::vector<LineMask> masks_;
  int slotBits_ = 0;
};
