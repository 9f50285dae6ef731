/*
 * Runs the sorted span lists through tables of edits and compares each outcome as text such as
 * "[0,3) [7,10)". A case of the edit tables gets its own pool, builds a list, applies one edit,
 * verifies the links in both directions and clears the list, after which no node may be live.
 * Further tests cover appended cells, membership, copying and the reuse of released nodes. A list
 * does not free its nodes by itself, so they go back explicitly to the pool that made them.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "SpanList.h"

namespace {
using Spans = std::vector<std::pair<int, int>>;

// Spans must come in ascending order with gaps between them, because AppendSpanNode neither sorts
// nor merges.
SpanList Make(SpanPool& pool, const Spans& spans) {
  SpanList list;
  for (auto [a, b] : spans) AppendSpanNode(pool, list, a, b);
  return list;
}

// Walks the list both ways, so a broken Prev link or a stale Last shows.
std::string Checked(const SpanList& list) {
  std::string back;
  for (const SpanNode* node = list.Last; node; node = node->Prev) {
    // A node without Next that is not Last means a link was cut in the middle of the list.
    if (node->Next == nullptr) {
      EXPECT_EQ(node, list.Last);
    }
    if (node->Prev == nullptr) {
      EXPECT_EQ(node, list.First);
    }
    // Prepending turns the backward walk into ascending text, comparable with the forward walk of
    // SpanListText.
    back = '[' + std::to_string(node->Start) + ',' + std::to_string(node->Stop) + ')' +
           (back.empty() ? "" : " ") + back;
  }
  EXPECT_EQ(back, SpanListText(list));
  return SpanListText(list);
}

// One edit with [A, B) on the list Before, and the text expected afterwards.
struct EditCase {
  const char* Name;
  Spans Before;
  int A, B;
  const char* After;
};

// Bounds are half-open, so [2,4) touches [0,2) at 2 and [4,6) at 4; adding it leaves the single
// span [0,6).
TEST(SolverSpanList, AddSpanMergesOverlappingAndTouchingSpans) {
  const EditCase cases[] = {
      {"into empty", {}, 2, 5, "[2,5)"},
      {"after last", {{0, 2}}, 4, 6, "[0,2) [4,6)"},
      {"before first", {{5, 7}}, 0, 2, "[0,2) [5,7)"},
      {"between", {{0, 2}, {8, 9}}, 4, 6, "[0,2) [4,6) [8,9)"},
      {"touching left neighbour", {{0, 2}, {8, 9}}, 2, 4, "[0,4) [8,9)"},
      {"touching right neighbour", {{0, 2}, {8, 9}}, 5, 8, "[0,2) [5,9)"},
      {"bridging two", {{0, 2}, {4, 6}, {9, 10}}, 2, 4, "[0,6) [9,10)"},
      {"swallowing several", {{1, 2}, {3, 4}, {5, 6}, {9, 10}}, 0, 7, "[0,7) [9,10)"},
      {"inside one", {{0, 10}}, 3, 4, "[0,10)"},
      {"empty span", {{0, 2}}, 5, 5, "[0,2)"},
  };
  for (const EditCase& c : cases) {
    SpanPool pool;
    SpanList list = Make(pool, c.Before);
    AddSpan(pool, list, c.A, c.B);
    EXPECT_EQ(Checked(list), c.After) << c.Name;
    ClearSpanList(pool, list);
    // A span merged away but never released would keep this count above zero.
    EXPECT_EQ(pool.LiveCount(), 0u) << c.Name;
  }
}

// Removing [1,9) from [0,2) [4,6) [8,10) trims the first to [0,1), deletes the second and trims
// the last to [9,10).
TEST(SolverSpanList, RemoveSpanShrinksSplitsAndDeletes) {
  const EditCase cases[] = {
      {"from empty", {}, 2, 5, ""},
      {"split", {{0, 10}}, 3, 5, "[0,3) [5,10)"},
      {"shrink from left", {{0, 10}}, 0, 4, "[4,10)"},
      {"shrink from right", {{0, 10}}, 6, 10, "[0,6)"},
      {"delete exact", {{0, 2}, {4, 6}, {8, 9}}, 4, 6, "[0,2) [8,9)"},
      {"across several", {{0, 2}, {4, 6}, {8, 10}}, 1, 9, "[0,1) [9,10)"},
      {"in a gap", {{0, 2}, {8, 10}}, 3, 7, "[0,2) [8,10)"},
      {"touching only", {{0, 2}, {5, 8}}, 2, 5, "[0,2) [5,8)"},
      {"everything", {{0, 2}, {5, 8}}, 0, 20, ""},
  };
  for (const EditCase& c : cases) {
    SpanPool pool;
    SpanList list = Make(pool, c.Before);
    RemoveSpan(pool, list, c.A, c.B);
    EXPECT_EQ(Checked(list), c.After) << c.Name;
    ClearSpanList(pool, list);
    EXPECT_EQ(pool.LiveCount(), 0u) << c.Name;
  }
}

TEST(SolverSpanList, AppendCellExtendsOrStartsASpan) {
  SpanPool pool;
  SpanList list;
  for (int p : {0, 1, 2, 5, 7, 8}) AppendCell(pool, list, p);
  EXPECT_EQ(Checked(list), "[0,3) [5,6) [7,9)");
  EXPECT_EQ(pool.LiveCount(), 3u);
  ClearSpanList(pool, list);
}

TEST(SolverSpanList, MembershipCopyAndRelease) {
  SpanPool pool;
  SpanList list = Make(pool, {{0, 3}, {7, 10}});
  std::string members;
  // Twelve probes, from one before the first span to the first position past the last, so both
  // exclusive ends are tested.
  for (int p = -1; p <= 10; ++p) members += SpanContains(list, p) ? '1' : '0';
  EXPECT_EQ(members, "011100001110");

  // The target starts with a node of its own; the live count of 4 below shows that the copy
  // released it.
  SpanList copy = Make(pool, {{4, 5}});
  CopySpanList(pool, list, copy);
  EXPECT_EQ(Checked(copy), "[0,3) [7,10)");
  EXPECT_NE(copy.First, list.First);
  EXPECT_EQ(pool.LiveCount(), 4u);

  FreeSpanList(pool, nullptr);
  // The head stays live but still points at the released tail, so list must not be walked or
  // cleared from here on.
  FreeSpanList(pool, list.First->Next);  // releases the tail only
  EXPECT_EQ(pool.LiveCount(), 3u);
  ClearSpanList(pool, copy);
  EXPECT_TRUE(copy.Empty());
}

TEST(SolverSpanList, PoolReusesReleasedNodes) {
  SpanPool pool;
  SpanList list;
  AppendSpanNode(pool, list, 0, 1);
  SpanNode* first = list.First;
  ClearSpanList(pool, list);
  AppendSpanNode(pool, list, 3, 4);
  // The free list is last in, first out, so the node just released is the next one handed out.
  EXPECT_EQ(list.First, first);
  EXPECT_EQ(Checked(list), "[3,4)");
  ClearSpanList(pool, list);
  // Many more nodes than one chunk holds.
  for (int i = 0; i < 20000; ++i) AppendSpanNode(pool, list, i % 100, i % 100 + 1);
  EXPECT_EQ(pool.LiveCount(), 20000u);
  ClearSpanList(pool, list);
  EXPECT_EQ(pool.LiveCount(), 0u);
}
}  // namespace
