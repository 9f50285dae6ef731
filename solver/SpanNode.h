#pragma once
#include <cstdint>
#include <vector>

// One span [Start, Stop) of line positions, linked in ascending order. Start
// ranges reuse the record with both bounds inclusive (first and last start).
// Positions are at most 127, so signed bytes hold every bound.
struct TSLNode {
  std::int8_t Start = 0;
  std::int8_t Stop = 0;
  TSLNode* Prev = nullptr;
  TSLNode* Next = nullptr;
};

// A list head; both pointers are null for an empty list.
struct TSLHead {
  TSLNode* First = nullptr;
  TSLNode* Last = nullptr;
  bool Empty() const { return First == nullptr; }
};

using TSLArr = std::vector<TSLHead>;
using TSLMatr = std::vector<TSLArr>;
