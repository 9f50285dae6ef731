/*
 * Keeps line solutions in a table where line id and state hash pick exactly one slot, so a newer
 * solution overwrites whatever is there. A slot is a header plus a fixed run of masks. Find checks
 * both before it hands out a pointer into the table; Keep fills slots and weighs finds against
 * keeps to decide when the table grows.
 */
#include "solver/fast/LineMemo.h"

#include <algorithm>
#include <new>

LineMemo::LineMemo(const FastLines& lines) {
  std::size_t mostColors = 1;
  const auto addLine = [&](const ClueLine& clues) {
    std::vector<int> colors = ColorListOfLine(clues);
    // An empty list marks the line as not kept: Find and Keep both return at once on it.
    if (colors.size() > kMaxColors) colors.clear();
    mostColors = std::max(mostColors, colors.size());
    lineColors_.push_back(std::move(colors));
  };
  for (const ClueLine& clues : lines.RowClues) addLine(clues);
  for (const ClueLine& clues : lines.ColClues) addLine(clues);
  // With at most 3 colours in a line this is 7: three position masks, three fillable masks and the
  // changed mask.
  stride_ = static_cast<int>(2 * mostColors + 1);
  // At most room for the recent states of every line, within a few
  // megabytes.
  const std::size_t wanted = static_cast<std::size_t>(lines.Rows + lines.Cols) * 256;
  // For 50 rows and 50 columns 25600 slots are wanted, so this stops at 15 bits (32768 slots).
  for (mostSlotBits_ = kFirstSlotBits;
       mostSlotBits_ < 16 && (std::size_t{1} << mostSlotBits_) < wanted;)
    ++mostSlotBits_;
  Allocate(kFirstSlotBits);
}

void LineMemo::Allocate(int slotBits) {
  slotBits_ = slotBits;
  const std::size_t slots = std::size_t{1} << slotBits_;
  headers_ = Zeroed<Header>(slots);
  masks_ = Zeroed<LineMask>(slots * stride_);
  kept_ = found_ = 0;
}

template <typename T>
std::unique_ptr<T[], LineMemo::Free> LineMemo::Zeroed(std::size_t count) {
  void* memory = std::calloc(count, sizeof(T));
  if (!memory) throw std::bad_alloc();
  return std::unique_ptr<T[], Free>(static_cast<T*>(memory));
}

std::size_t LineMemo::SlotOf(int lineId, std::uint64_t hash) const {
  const std::uint64_t mixed = (hash ^ static_cast<std::uint64_t>(lineId)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(mixed >> (64 - slotBits_));
}

bool LineMemo::Find(int lineId, std::uint64_t hash, const LineMask* positions, Solution& solution) {
  const std::vector<int>& colors = lineColors_[lineId];
  if (colors.empty()) return false;
  const std::size_t slot = SlotOf(lineId, hash);
  const Header& header = headers_[slot];
  // Line keys start at 1, so a zeroed header matches no line.
  if (header.LineKey != lineId + 1 || header.Hash != hash) return false;
  const LineMask* kept = &masks_[slot * stride_];
  const std::size_t count = colors.size();
  for (std::size_t i = 0; i < count; ++i)
    if (kept[i] != positions[colors[i]]) return false;
  solution.Fits = header.Fits;
  solution.FailedClue = header.FailedClue;
  // Points into the table, so it holds only until the next Keep, which may overwrite the slot or
  // replace the table.
  solution.Fillable = kept + count;
  solution.Changed = kept[2 * count];
  ++found_;
  return true;
}

void LineMemo::Keep(int lineId, std::uint64_t hash, const LineMask* positions, bool fits,
                    int failedClue, LineMask changed, const LineMask* fillable) {
  const std::vector<int>& colors = lineColors_[lineId];
  if (colors.empty()) return;
  // A table the solve has filled twice over grows while half the look-ups
  // find what they look for (a search taking trials back); where they
  // mostly do not, more room would not help either.
  if (++kept_ > std::size_t{2} << slotBits_) {
    // With 256 slots this is reached at the 513th solution. Growing drops everything kept so far.
    if (slotBits_ < mostSlotBits_ && found_ >= kept_)
      Allocate(slotBits_ + 1);
    else
      kept_ = found_ = 0;
  }
  // Taken only after a possible growth, which changes slotBits_ and with it the slot.
  const std::size_t slot = SlotOf(lineId, hash);
  headers_[slot] = Header{hash, lineId + 1, failedClue, fits};
  LineMask* kept = &masks_[slot * stride_];
  const std::size_t count = colors.size();
  for (std::size_t i = 0; i < count; ++i) {
    kept[i] = positions[colors[i]];
    kept[count + i] = fits ? fillable[i] : 0;
  }
  kept[2 * count] = changed;
}
