#include "solver/fast/LineMemo.h"

#include <algorithm>

LineMemo::LineMemo(const FastLines& lines) {
  std::size_t mostColors = 1;
  const auto addLine = [&](const ClueLine& clues) {
    std::vector<int> colors{kBackground};
    for (const FastClue& clue : clues)
      if (std::find(colors.begin(), colors.end(), clue.Color) == colors.end())
        colors.push_back(clue.Color);
    if (colors.size() > kMaxColors) colors.clear();
    mostColors = std::max(mostColors, colors.size());
    lineColors_.push_back(std::move(colors));
  };
  for (const ClueLine& clues : lines.RowClues) addLine(clues);
  for (const ClueLine& clues : lines.ColClues) addLine(clues);
  stride_ = static_cast<int>(2 * mostColors + 1);
  // Room for the recent states of every line, within a few megabytes; a
  // small grid needs few and pays nothing for more.
  const std::size_t wanted = static_cast<std::size_t>(lines.Rows + lines.Cols) * 256;
  for (slotBits_ = 10; slotBits_ < 16 && (std::size_t{1} << slotBits_) < wanted;) ++slotBits_;
  headers_.resize(std::size_t{1} << slotBits_);
  masks_.resize(headers_.size() * stride_);
}

std::size_t LineMemo::SlotOf(int lineId, std::uint64_t hash) const {
  const std::uint64_t mixed = (hash ^ static_cast<std::uint64_t>(lineId)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(mixed >> (64 - slotBits_));
}

bool LineMemo::Find(int lineId, std::uint64_t hash, const LineMask* positions,
                    Solution& solution) const {
  const std::vector<int>& colors = lineColors_[lineId];
  if (colors.empty()) return false;
  const std::size_t slot = SlotOf(lineId, hash);
  const Header& header = headers_[slot];
  if (header.LineId != lineId || header.Hash != hash) return false;
  const LineMask* kept = &masks_[slot * stride_];
  const std::size_t count = colors.size();
  for (std::size_t i = 0; i < count; ++i)
    if (kept[i] != positions[colors[i]]) return false;
  solution.Fits = header.Fits;
  solution.FailedClue = header.FailedClue;
  solution.Fillable = kept + count;
  solution.Changed = kept[2 * count];
  return true;
}

void LineMemo::Keep(int lineId, std::uint64_t hash, const LineMask* positions, bool fits,
                    int failedClue, LineMask changed, const LineMask* fillable) {
  const std::vector<int>& colors = lineColors_[lineId];
  if (colors.empty()) return;
  const std::size_t slot = SlotOf(lineId, hash);
  headers_[slot] = Header{hash, lineId, failedClue, fits};
  LineMask* kept = &masks_[slot * stride_];
  const std::size_t count = colors.size();
  for (std::size_t i = 0; i < count; ++i) {
    kept[i] = positions[colors[i]];
    kept[count + i] = fits ? fillable[i] : 0;
  }
  kept[2 * count] = changed;
}
