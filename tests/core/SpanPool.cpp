/*
 * Adds another chunk of nodes to the pool's free list when that runs empty.
 */
#include "SpanPool.h"

namespace {
constexpr std::size_t kChunkNodes = 4096;
}

void SpanPool::Grow() {
  chunks_.push_back(std::make_unique<SpanNode[]>(kChunkNodes));
  SpanNode* chunk = chunks_.back().get();
  // The chunk's last node is handed out first.
  for (std::size_t i = 0; i < kChunkNodes; ++i) {
    chunk[i].Next = free_;
    free_ = &chunk[i];
  }
}
