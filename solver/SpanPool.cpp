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

TSLNode* TSpanPool::Acquire(int start, int stop) {
  if (!free_) Grow();
  TSLNode* node = free_;
  free_ = node->Next;
  node->Start = static_cast<std::int8_t>(start);
  node->Stop = static_cast<std::int8_t>(stop);
  node->Prev = nullptr;
  node->Next = nullptr;
  ++live_;
  return node;
}

void TSpanPool::Release(TSLNode* node) {
  node->Prev = nullptr;
  node->Next = free_;
  free_ = node;
  --live_;
}
