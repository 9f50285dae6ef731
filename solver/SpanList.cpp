/*
 * Maintains doubly linked lists of line spans whose nodes come from a pool and return to it. New
 * nodes are linked by InsertSpanAfter and single nodes removed by UnlinkSpan, which keep First,
 * Last and the neighbours' links consistent. AddSpan and RemoveSpan rely on ascending order, which
 * appending does not check.
 */
#include "solver/SpanList.h"

#include <algorithm>

void AppendSpanNode(TSpanPool& pool, TSLHead& list, int start, int stop) {
  InsertSpanAfter(pool, list, list.Last, start, stop);
}

void AppendCell(TSpanPool& pool, TSLHead& list, int p) {
  // After [0,3), position 3 gives [0,4), while position 5 adds [5,6).
  if (list.Last && list.Last->Stop == p)
    list.Last->Stop = static_cast<std::int8_t>(p + 1);
  else
    AppendSpanNode(pool, list, p, p + 1);
}

TSLNode* InsertSpanAfter(TSpanPool& pool, TSLHead& list, TSLNode* after, int start, int stop) {
  TSLNode* node = pool.Acquire(start, stop);
  node->Prev = after;
  // In an empty list both after and First are null, so the node becomes First and Last at once;
  // this is how appending starts a list.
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

void UnlinkSpan(TSpanPool& pool, TSLHead& list, TSLNode* node) {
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

void AddSpan(TSpanPool& pool, TSLHead& list, int a, int b) {
  if (a >= b) return;
  // The last span starting at or before b is the only one that can touch the
  // new span from the right; everything after it starts past b.
  TSLNode* node = list.Last;
  while (node && node->Start > b) node = node->Prev;
  // The comparison is strict so that touching spans merge: [0,3) with [3,5) becomes [0,5). A null
  // node means every span starts past b, and the new one goes to the front.
  if (!node || node->Stop < a) {
    InsertSpanAfter(pool, list, node, a, b);
    return;
  }
  node->Start = static_cast<std::int8_t>(std::min<int>(node->Start, a));
  node->Stop = static_cast<std::int8_t>(std::max<int>(node->Stop, b));
  // The widened span may reach back over several others. Adding [2,8) to [0,3) [4,5) [7,10) first
  // makes the last one [2,10), then absorbs [4,5) and [0,3), leaving [0,10).
  while (node->Prev && node->Prev->Stop >= node->Start) {
    TSLNode* before = node->Prev;
    node->Start = std::min(node->Start, before->Start);
    UnlinkSpan(pool, list, before);
  }
}

void RemoveSpan(TSpanPool& pool, TSLHead& list, int a, int b) {
  if (a >= b) return;
  TSLNode* node = list.Last;
  while (node && node->Start >= b) node = node->Prev;
  while (node && node->Stop > a) {
    // Read before the node can go back to the pool.
    TSLNode* before = node->Prev;
    if (node->Start < a && node->Stop > b) {
      // The right part must be created while node->Stop still holds the old end: [0,10) minus
      // [3,5) leaves [0,3) [5,10).
      InsertSpanAfter(pool, list, node, b, node->Stop);
      node->Stop = static_cast<std::int8_t>(a);
      return;
    }
    // Earlier spans end before a, so nothing further needs cutting.
    if (node->Start < a) {
      node->Stop = static_cast<std::int8_t>(a);
      return;
    }
    if (node->Stop > b)
      node->Start = static_cast<std::int8_t>(b);
    else
      UnlinkSpan(pool, list, node);
    node = before;
  }
}

bool SpanContains(const TSLHead& list, int p) {
  for (const TSLNode* node = list.First; node && node->Start <= p; node = node->Next)
    if (p < node->Stop) return true;
  return false;
}

void FreeSpanList(TSpanPool& pool, TSLNode* node) {
  while (node) {
    // Fetched first because the pool chains its free nodes through Next.
    TSLNode* next = node->Next;
    pool.Release(node);
    node = next;
  }
}

void ClearSpanList(TSpanPool& pool, TSLHead& list) {
  FreeSpanList(pool, list.First);
  list.First = list.Last = nullptr;
}

// The two lists must be distinct, since clearing the target first would empty the source.
void CopySpanList(TSpanPool& pool, const TSLHead& from, TSLHead& to) {
  ClearSpanList(pool, to);
  for (const TSLNode* node = from.First; node; node = node->Next)
    AppendSpanNode(pool, to, node->Start, node->Stop);
}

std::string SpanListText(const TSLHead& list) {
  std::string text;
  for (const TSLNode* node = list.First; node; node = node->Next) {
    if (!text.empty()) text += ' ';
    text += '[' + std::to_string(node->Start) + ',' + std::to_string(node->Stop) + ')';
  }
  return text;
}
