#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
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
  bool Find(int lineId, std::uint64_t hash, const LineMask* positions, Solution& solution);
  // Keeps a solution (fillable per colour of Colors(lineId)), in place of
  // whatever shared its slot.
  void Keep(int lineId, std::uint64_t hash, const LineMask* positions, bool fits, int failedClue,
            LineMask changed, const LineMask* fillable);

 private:
  // All zero for an empty slot.
  struct Header {
    std::uint64_t Hash;
    int LineKey;  // line id + 1
    int FailedClue;
    bool Fits;
  };
  std::size_t SlotOf(int lineId, std::uint64_t hash) const;
  // A fresh, empty table of 2^slotBits slots.
  void Allocate(int slotBits);
  // Zeroed memory the system hands out untouched: a large table costs
  // only the pages a solve uses, which for a puzzle solved in a few
  // milliseconds are few.
  struct Free {
    void operator()(void* memory) const { std::free(memory); }
  };
  template <typename T>
  static std::unique_ptr<T[], Free> Zeroed(std::size_t count);

  std::vector<std::vector<int>> lineColors_;
  int stride_ = 0;  // masks per slot: positions and fillable per colour, then changed
  static constexpr int kFirstSlotBits = 8;
  int slotBits_ = 0;
  int mostSlotBits_ = 0;
  std::size_t kept_ = 0;   // solutions kept since the table was made or judged
  std::size_t found_ = 0;  // and solutions found in that time
  std::unique_ptr<Header[], Free> headers_;
  std::unique_ptr<LineMask[], Free> masks_;
};
