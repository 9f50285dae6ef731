#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "SpanNode.h"

// Hands out span nodes from large chunks and takes them back on a free list.
// The line analysis creates and drops thousands of nodes per second; going to
// the heap for each one would dominate its running time. Chunks live until the
// pool dies, so a node must not outlive the pool that made it.
class SpanPool {
 public:
  SpanPool() = default;
  SpanPool(const SpanPool&) = delete;
  SpanPool& operator=(const SpanPool&) = delete;

  // Inline: the line analysis takes and gives back nodes millions of times
  // per search, and a call per node costs more than the work itself.
  SpanNode* Acquire(int start, int stop) {
    if (!free_) Grow();
    SpanNode* node = free_;
    free_ = node->Next;
    node->Start = static_cast<std::int8_t>(start);
    node->Stop = static_cast<std::int8_t>(stop);
    node->Prev = nullptr;
    node->Next = nullptr;
    ++live_;
    return node;
  }
  void Release(SpanNode* node) {
    node->Prev = nullptr;
    node->Next = free_;
    free_ = node;
    --live_;
  }
  // Nodes handed out and not yet given back; 0 once every list is released.
  std::size_t LiveCount() const { return live_; }

 private:
  void Grow();

  std::vector<std::unique_ptr<SpanNode[]>> chunks_;
  SpanNode* free_ = nullptr;
  std::size_t live_ = 0;
};
