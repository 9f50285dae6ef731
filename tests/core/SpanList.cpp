/*
 * Edits lists of half-open spans [start, stop) kept in ascending order with a gap between
 * neighbours, and converts them to bit masks and text. Adding and removing both walk back from the
 * last span, taking nodes from and returning them to the caller's pool.
 */
#include "SpanList.h"

#include <algorithm>

void AddSpan(SpanPool& pool, SpanList& list, int a, int b) {
  if (a >= b) return;
  // The last span starting at or before b is the only one that can touch the
  // new span from the right; everything after it starts past b.
  SpanNode* node = list.Last;
  while (node && node->Start > b) node = node->Prev;
  // A span ending exactly at a is merged, not kept apart: adding [2,5) to [0,2) [5,7) widens the
  // second to [2,7), then the loop absorbs the first, giving [0,7).
  if (!node || node->Stop < a) {
    InsertSpanAfter(pool, list, node, a, b);
    return;
  }
  node->Start = static_cast<std::int8_t>(std::min<int>(node->Start, a));
  node->Stop = static_cast<std::int8_t>(std::max<int>(node->Stop, b));
  while (node->Prev && node->Prev->Stop >= node->Start) {
    SpanNode* before = node->Prev;
    node->Start = std::min(node->Start, before->Start);
    UnlinkSpan(pool, list, before);
  }
}

void RemoveSpan(SpanPool& pool, SpanList& list, int a, int b) {
  if (a >= b) return;
  SpanNode* node = list.Last;
  while (node && node->Start >= b) node = node->Prev;
  while (node && node->Stop > a) {
    SpanNode* before = node->Prev;
    if (node->Start < a && node->Stop > b) {
      // The right remainder must be inserted before Stop is cut: removing [3,5) from [0,9) leaves
      // [0,3) [5,9).
      InsertSpanAfter(pool, list, node, b, node->Stop);
      node->Stop = static_cast<std::int8_t>(a);
      return;
    }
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

// The two lists must be distinct, since the target is cleared before the source is read.
void CopySpanList(SpanPool& pool, const SpanList& from, SpanList& to) {
  ClearSpanList(pool, to);
  for (const SpanNode* node = from.First; node; node = node->Next)
    AppendSpanNode(pool, to, node->Start, node->Stop);
}

std::string SpanListText(const SpanList& list) {
  std::string text;
  for (const SpanNode* node = list.First; node; node = node->Next) {
    if (!text.empty()) text += ' ';
    text += '[' + std::to_string(node->Start) + ',' + std::to_string(node->Stop) + ')';
  }
  return text;
}

LineMask MaskOfSpans(const SpanList& list) {
  LineMask mask = 0;
  for (const SpanNode* span = list.First; span; span = span->Next)
    mask |= MaskOfRange(span->Start, span->Stop - 1);
  return mask;
}

// Uses the same format as SpanListText, so bits 0, 1 and 4 give "[0,2) [4,5)"; an empty mask gives
// "".
std::string MaskText(LineMask mask) {
  std::string text;
  ForEachRun(mask, [&](int start, int stop) {
    text += (text.empty() ? "[" : " [") + std::to_string(start) + ',' + std::to_string(stop) + ')';
  });
  return text;
}
