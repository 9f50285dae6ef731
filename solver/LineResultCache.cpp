/*
 * Answers repeated line analyses from one flat table of equal-sized entries, where the top bits of
 * a key hash pick the slot. Find leaves the key and its hash in the object and Store reuses both,
 * so a Store must follow its missed Find with no other Find between. Store replaces whatever the
 * slot held and may then double the table. While the table is empty, Find and Store do nothing.
 */
#include "solver/LineResultCache.h"

#include <algorithm>

namespace {
constexpr std::size_t kFirstSlots = 1024;
constexpr std::uint64_t kLineBits = 0xffff;

std::uint64_t Mix(std::uint64_t h, std::uint64_t word) {
  h = ((h << 23) | (h >> 41)) ^ word;
  return h * 0x9e3779b97f4a7c15ULL;
}

// Over the line number of the header word and the key words after it.
std::uint64_t HashKey(const LineMask* entry, std::size_t keyWords) {
  // Masking the header lets an entry hash the same after Store has added the conflict and clue
  // bits, which Place relies on.
  std::uint64_t h = static_cast<std::uint64_t>(entry[0]) & kLineBits;
  for (std::size_t w = 1; w <= keyWords; ++w) {
    h = Mix(h, static_cast<std::uint64_t>(entry[w]));
    h = Mix(h, static_cast<std::uint64_t>(entry[w] >> 64));
  }
  h ^= h >> 31;
  return h * 0xbf58476d1ce4e5b9ULL;
}
}  // namespace

void LineResultCache::Reset(int colors, std::size_t budgetBytes) {
  colors_ = colors;
  hits_ = misses_ = 0;
  storesSinceGrowth_ = 0;
  const std::size_t entryBytes = EntryWords() * sizeof(LineMask);
  maxSlots_ = 0;
  // Ends at the largest power of two that fits: with 2 colours an entry takes 8 words or 128
  // bytes, so 4 MB allow 32768 slots.
  for (std::size_t slots = 1; slots * entryBytes <= budgetBytes && slots < (std::size_t{1} << 40);
       slots *= 2)
    maxSlots_ = slots;
  slotBits_ = 0;
  table_.clear();
  if (maxSlots_ == 0) return;
  const std::size_t slots = std::min(maxSlots_, kFirstSlots);
  while ((std::size_t{1} << slotBits_) < slots) ++slotBits_;
  table_.assign(slots * EntryWords(), 0);
  key_.assign(1 + KeyWords(), 0);
}

void LineResultCache::Release() {
  std::vector<LineMask>().swap(table_);
  std::vector<LineMask>().swap(key_);
  maxSlots_ = 0;
}

LineResultCache::Answer LineResultCache::Find(int line, LineMasks& masks) {
  Answer answer;
  if (table_.empty()) return answer;
  const std::size_t colors = static_cast<std::size_t>(colors_);
  key_[0] = static_cast<LineMask>(line + 1);
  std::copy(masks.Known.begin(), masks.Known.begin() + colors, key_.begin() + 1);
  key_[colors + 1] = masks.Undetermined;
  std::copy(masks.Crossing.begin() + 1, masks.Crossing.begin() + colors, key_.begin() + colors + 2);
  keyHash_ = HashKey(key_.data(), KeyWords());

  const LineMask* entry = &table_[SlotOf(keyHash_) * EntryWords()];
  // Different keys can share a slot, so only a full key comparison makes a hit.
  const bool same =
      (static_cast<std::uint64_t>(entry[0]) & kLineBits) == static_cast<std::uint64_t>(line + 1) &&
      std::equal(key_.begin() + 1, key_.end(), entry + 1);
  if (!same) {
    ++misses_;
    return answer;
  }
  ++hits_;
  answer.Hit = true;
  const auto header = static_cast<std::uint64_t>(entry[0]);
  answer.Conflict = (header >> 16) & 1;
  answer.ConflictClue = static_cast<std::uint8_t>(header >> 24);
  if (answer.Conflict) return answer;
  const LineMask* result = entry + 1 + KeyWords();
  std::copy(result, result + colors, masks.Certain.begin());
  masks.Reach[0] = 0;
  std::copy(result + colors, result + 2 * colors - 1, masks.Reach.begin() + 1);
  return answer;
}

void LineResultCache::Store(const LineMasks& masks, bool conflict, std::uint8_t conflictClue) {
  if (table_.empty()) return;
  const std::size_t colors = static_cast<std::size_t>(colors_);
  LineMask* entry = &table_[SlotOf(keyHash_) * EntryWords()];
  std::copy(key_.begin(), key_.end(), entry);
  entry[0] |= static_cast<LineMask>((conflict ? 1u : 0u) << 16 | unsigned{conflictClue} << 24);
  LineMask* result = entry + 1 + KeyWords();
  // After a conflict the result words keep older contents; Find returns before reading them.
  if (!conflict) {
    std::copy(masks.Certain.begin(), masks.Certain.begin() + colors, result);
    std::copy(masks.Reach.begin() + 1, masks.Reach.begin() + colors, result + colors);
  }
  // Stores are counted, not occupied slots: 1024 slots double at the 1025th store.
  if (++storesSinceGrowth_ > table_.size() / EntryWords() &&
      table_.size() / EntryWords() < maxSlots_)
    Grow();
}

void LineResultCache::Grow() {
  std::vector<LineMask> old;
  old.swap(table_);
  ++slotBits_;
  table_.assign((std::size_t{1} << slotBits_) * EntryWords(), 0);
  storesSinceGrowth_ = 0;
  // One more hash bit sends old slot i to 2i or 2i+1, so no two entries collide here.
  for (std::size_t at = 0; at < old.size(); at += EntryWords())
    if (old[at] != 0) Place(&old[at]);
}

void LineResultCache::Place(const LineMask* entry) {
  std::copy(entry, entry + EntryWords(),
            &table_[SlotOf(HashKey(entry, KeyWords())) * EntryWords()]);
}
