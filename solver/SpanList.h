#pragma once
#include <string>

#include "solver/SpanNode.h"
#include "solver/SpanPool.h"

// Operations on sorted span lists. Spans of one line analysis arrive in
// increasing order, so the updates search from Last backwards and usually
// stop at once.

// Adds position p, which lies past every listed position: extends the last
// span when it ends at p, otherwise appends [p, p+1).
void AppendCell(TSpanPool& pool, TSLHead& list, int p);
// Appends the node [start, stop) after Last as it is, without merging.
void AppendSpanNode(TSpanPool& pool, TSLHead& list, int start, int stop);
// list := list united with [a, b); spans overlapping or touching it merge.
void AddSpan(TSpanPool& pool, TSLHead& list, int a, int b);
// list := list minus [a, b); a span holding [a, b) with room on both sides
// splits, a span left empty is deleted.
void RemoveSpan(TSpanPool& pool, TSLHead& list, int a, int b);
// True when some span has Start <= p < Stop.
bool SpanContains(const TSLHead& list, int p);

// Unlinks node from list and gives it back to the pool.
void UnlinkSpan(TSpanPool& pool, TSLHead& list, TSLNode* node);
// Links a new node [start, stop) right after `after` (at the front when null).
TSLNode* InsertSpanAfter(TSpanPool& pool, TSLHead& list, TSLNode* after, int start, int stop);

// Releases node and every node reached from it through Next; null releases nothing.
void FreeSpanList(TSpanPool& pool, TSLNode* node);
// Releases every node of list and leaves it empty.
void ClearSpanList(TSpanPool& pool, TSLHead& list);
// to := a node-by-node copy of from; whatever to held is released first.
void CopySpanList(TSpanPool& pool, const TSLHead& from, TSLHead& to);

// "[0,3) [7,10)", "" for an empty list; for tests and diagnostics.
std::string SpanListText(const TSLHead& list);
