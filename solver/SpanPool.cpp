/*
 * Refills the free list by whole chunks; growing chunks_ moves only the owners, so node addresses
 * stay valid.
 */
#include "solver/SpanPool.h"

namespace {
constexpr std::size_t kChunkNodes = 4096;
}

void TSpanPool::Grow() {
  chunks_.push_back(std::make_unique<TSLNode[]>(kChunkNodes));
  TSLNode* chunk = chunks_.back().get();
  for (std::size_t i = 0; i < kChunkNodes; ++i) {
    chunk[i].Next = free_;
    free_ = &chunk[i];
  }
}
