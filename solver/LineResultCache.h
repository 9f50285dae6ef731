#pragma once
// Results of earlier line analyses, by everything that decides one: the
// line (so its clues), its cells and the colours its crossing lines still
// allow. The search restarts every alternative from a saved state and so
// meets the same line states again and again; a repeated analysis copies
// the result instead of placing the clues again.
//
// Each slot keeps the last entry whose key hashed there, and the table
// doubles up to a byte budget: memory stays bounded without tracking age.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/LineAnalysisMasks.h"

class LineResultCache {
 public:
  // On the hardest corpus puzzle 1 MB already answers as much as 16 MB does.
  static constexpr std::size_t kDefaultBudgetBytes = std::size_t{4} << 20;

  struct Answer {
    bool Hit = false;
    bool Conflict = false;
    std::uint8_t ConflictClue = 0;
  };

  // Empties the cache for lines of `colors` colours, with room for at most
  // `budgetBytes` of entries; a budget below one entry turns it off.
  void Reset(int colors, std::size_t budgetBytes);
  void Release();

  // Looks line `line` (any number below 65536 that names one line of the
  // puzzle) up in masks.Known, Undetermined and Crossing. A hit without a
  // conflict fills masks.Certain and Reach as the analysis did.
  Answer Find(int line, LineMasks& masks);
  // Keeps the result of the analysis just looked up by Find and missed:
  // the conflict, or masks.Certain and Reach.
  void Store(const LineMasks& masks, bool conflict, std::uint8_t conflictClue);

  std::uint64_t Hits() const { return hits_; }
  std::uint64_t Misses() const { return misses_; }
  std::size_t Bytes() const { return table_.size() * sizeof(LineMask); }

 private:
  // An entry is one header word (line + 1, conflict, clue; 0 when empty),
  // the key (Known of every colour, Undetermined, Crossing of colours 1..)
  // and the result (Certain of every colour, Reach of colours 1..).
  std::size_t KeyWords() const { return 2 * static_cast<std::size_t>(colors_); }
  std::size_t EntryWords() const { return 1 + 2 * KeyWords() - 1; }
  std::size_t SlotOf(std::uint64_t hash) const { return hash >> (64 - slotBits_); }
  void Grow();
  void Place(const LineMask* entry);

  int colors_ = 0;
  std::size_t maxSlots_ = 0;
  int slotBits_ = 0;
  std::vector<LineMask> table_;
  std::vector<LineMask> key_;  // the key of the last Find, header word first
  std::uint64_t keyHash_ = 0;
  std::size_t storesSinceGrowth_ = 0;
  std::uint64_t hits_ = 0, misses_ = 0;
};
