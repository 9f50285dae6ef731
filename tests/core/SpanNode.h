#pragma once
#include <cstdint>
#include <vector>

// One span [Start, Stop) of line positions, linked in ascending order. Start
// ranges reuse the record with both bounds inclusive (first and last start).
// Positions are at most 127, so signed bytes hold every bound.
struct SpanNode {
  std::int8_t Start = 0;
  std::int8_t Stop = 0;
  SpanNode* Prev = nullptr;
  SpanNode* Next = nullptr;
};

// A list head; both pointers are null for an empty list.
struct SpanList {
  SpanNode* First = nullptr;
  SpanNode* Last = nullptr;
  bool Empty() const { return First == nullptr; }
};

using SpanLists = std::vector<SpanList>;
using LineSpans = std::vector<SpanLists>;
