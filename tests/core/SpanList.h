#pragma once
#include <string>

#include "SpanNode.h"
#include "SpanPool.h"
#include "solver/LineMask.h"

// Sorted span lists, as the former line analysis kept its sets of positions;
// the reference analysis of the tests still does. Spans of one line analysis
// arrive in increasing order, so the updates search from Last backwards and
// usually stop at once.

// The small operations below are inline: the line analysis calls them for
// nearly every cell of every line it examines.

// Unlinks node from list and gives it back to the pool.
inline void UnlinkSpan(SpanPool& pool, SpanList& list, SpanNode* node) {
  if (node->Prev)
    node->Prev->Next = node->Next;
  else
    list.First = node->Next;
  if (node->Next)
    node->Next->Prev = node->Prev;
  else
    list.Last = node->Prev;
  pool.Release(node);
}

// Links a new node [start, stop) right after `after` (at the front when null).
inline SpanNode* InsertSpanAfter(SpanPool& pool, SpanList& list, SpanNode* after, int start,
                                 int stop) {
  SpanNode* node = pool.Acquire(start, stop);
  node->Prev = after;
  node->Next = after ? after->Next : list.First;
  if (node->Next)
    node->Next->Prev = node;
  else
    list.Last = node;
  if (after)
    after->Next = node;
  else
    list.First = node;
  return node;
}

// Appends the node [start, stop) after Last as it is, without merging.
inline void AppendSpanNode(SpanPool& pool, SpanList& list, int start, int stop) {
  InsertSpanAfter(pool, list, list.Last, start, stop);
}

// Adds position p, which lies past every listed position: extends the last
// span when it ends at p, otherwise appends [p, p+1).
inline void AppendCell(SpanPool& pool, SpanList& list, int p) {
  if (list.Last && list.Last->Stop == p)
    list.Last->Stop = static_cast<std::int8_t>(p + 1);
  else
    AppendSpanNode(pool, list, p, p + 1);
}

// True when some span has Start <= p < Stop. Walks from the end nearer to p:
// a crossing line is asked about every position of the line being examined.
inline bool SpanContains(const SpanList& list, int p) {
  if (!list.First) return false;
  if (p - list.First->Start <= list.Last->Stop - p) {
    for (const SpanNode* node = list.First; node && node->Start <= p; node = node->Next)
      if (p < node->Stop) return true;
  } else {
    for (const SpanNode* node = list.Last; node && node->Stop > p; node = node->Prev)
      if (node->Start <= p) return true;
  }
  return false;
}

// Releases node and every node reached from it through Next; null releases nothing.
inline void FreeSpanList(SpanPool& pool, SpanNode* node) {
  while (node) {
    SpanNode* next = node->Next;
    pool.Release(node);
    node = next;
  }
}

// Releases every node of list and leaves it empty.
inline void ClearSpanList(SpanPool& pool, SpanList& list) {
  FreeSpanList(pool, list.First);
  list.First = list.Last = nullptr;
}

// list := list united with [a, b); spans overlapping or touching it merge.
void AddSpan(SpanPool& pool, SpanList& list, int a, int b);
// list := list minus [a, b); a span holding [a, b) with room on both sides
// splits, a span left empty is deleted.
void RemoveSpan(SpanPool& pool, SpanList& list, int a, int b);
// to := a node-by-node copy of from; whatever to held is released first.
void CopySpanList(SpanPool& pool, const SpanList& from, SpanList& to);

// The positions of list's spans.
LineMask MaskOfSpans(const SpanList& list);

// "[0,3) [7,10)", "" for an empty list; for tests and diagnostics.
std::string SpanListText(const SpanList& list);
// The same for the positions of a mask.
std::string MaskText(LineMask mask);
