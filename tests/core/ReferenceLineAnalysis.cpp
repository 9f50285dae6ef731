#include "ReferenceLineAnalysis.h"

#include <algorithm>
#include <array>
#include <vector>

#include "SpanList.h"
#include "solver/LineAnalysisSteps.h"

namespace {
// The work lists of one analysis.
struct WorkLists {
  WorkLists(int colors, int clues) : ColorCount(colors) {
    StartRanges.resize(clues);
    RangeCursor.resize(clues);
    LeftStart.resize(clues);
    RightStart.resize(clues);
    for (SpanLists* lists : {&KnownRuns, &CrossAllowed, &Reachable, &Certain, &Placed})
      lists->resize(colors);
    PlacedCursor.resize(colors);
  }
  ~WorkLists() {
    for (SpanList& list : StartRanges) ClearSpanList(Nodes, list);
    for (SpanLists* lists : {&KnownRuns, &CrossAllowed, &Reachable, &Certain, &Placed})
      for (SpanList& list : *lists) ClearSpanList(Nodes, list);
    ClearSpanList(Nodes, ForbiddenStarts);
    ClearSpanList(Nodes, Uncovered);
  }

  SpanPool Nodes;
  int ColorCount;
  SpanLists StartRanges;               // per clue, inclusive start ranges
  std::vector<SpanNode*> RangeCursor;  // per clue, range of the current block
  ByteRow LeftStart, RightStart;       // per clue, starts of the two packings
  SpanLists CrossAllowed, KnownRuns, Reachable, Certain, Placed;  // per colour
  std::vector<SpanNode*> PlacedCursor;                            // per colour
  SpanList ForbiddenStarts;
  SpanList Uncovered;
  std::array<bool, kLineSlots> CrossMark{};
  // Clue whose footprint starts at a position in the current leftmost packing;
  // starts are strictly increasing there, so the position names the clue.
  LineBytes FootprintClue{};
};
void CollectKnownRuns(WorkLists& s, const LineView& line) {
  // One sweep fills every colour's list in ascending order, the same lists a
  // sweep per colour would give.
  const int colors = s.ColorCount;
  for (int p = 0; p < line.Length; ++p) {
    const int cell = line.Cell(p);
    if (cell < colors) AppendCell(s.Nodes, s.KnownRuns[cell], p);
  }
}

// Read from the crossing lines' own masks, not from the copy the analysis
// reads, so the comparison checks that copy too.
void CollectCrossAllowed(WorkLists& s, const LineView& line) {
  const int colors = s.ColorCount;
  const AllowedMasks& crossing = line.IsRow ? line.State->ColSpans : line.State->RowSpans;
  for (int p = 0; p < line.Length; ++p)
    for (int c = 1; c < colors; ++c)
      if (HasBit(crossing[p][c], line.Index)) AppendCell(s.Nodes, s.CrossAllowed[c], p);
}

// Starts at which clue m would touch or partly cover a known run of its own
// colour: then the block would merge with the run or leave part of it out.
void BuildForbiddenStarts(WorkLists& s, const LineView& line, int length, int color) {
  const int n = line.Length;
  for (const SpanNode* run = s.KnownRuns[color].First; run; run = run->Next) {
    const int start = run->Start, stop = run->Stop;
    if (stop - length > 0)
      AddSpan(s.Nodes, s.ForbiddenStarts, std::max(start - length, 0), stop - length);
    if (start + 1 != std::min(stop + 1, n))
      AddSpan(s.Nodes, s.ForbiddenStarts, start + 1, std::min(stop + 1, n));
  }
}

// Appends the allowed starts first..last not in ForbiddenStarts, one range
// per group of consecutive starts. `forbidden` walks along with the caller.
void AppendAllowedStarts(WorkLists& s, SpanList& ranges, int first, int last,
                         const SpanNode*& forbidden) {
  int p = first;
  while (p <= last) {
    while (forbidden && forbidden->Stop <= p) forbidden = forbidden->Next;
    if (forbidden && forbidden->Start <= p) {
      p = forbidden->Stop;
      continue;
    }
    int groupEnd = last;
    if (forbidden && forbidden->Start - 1 < groupEnd) groupEnd = forbidden->Start - 1;
    AppendSpanNode(s.Nodes, ranges, p, groupEnd);
    p = groupEnd + 1;
  }
}

void BuildStartRanges(WorkLists& s, const LineView& line) {
  for (int m = 0; m < line.ClueCount; ++m) {
    SpanList& ranges = s.StartRanges[m];
    if (line.Twins[m] != -1) {
      CopySpanList(s.Nodes, s.StartRanges[line.Twins[m]], ranges);
      continue;
    }
    const int length = line.Numbers[m];
    const int color = line.Colors[m];
    BuildForbiddenStarts(s, line, length, color);
    const SpanNode* forbidden = s.ForbiddenStarts.First;
    for (const SpanNode* run = s.CrossAllowed[color].First; run; run = run->Next)
      if (run->Start <= run->Stop - length)
        AppendAllowedStarts(s, ranges, run->Start, run->Stop - length, forbidden);
    ClearSpanList(s.Nodes, s.ForbiddenStarts);
  }
}

constexpr int kPassed = -2;  // coverage check result: every known run covered

class BlockEnumeration {
 public:
  BlockEnumeration(WorkLists& s, const LineView& line) : s_(s), line_(line) {}

  // Visits every block; false when none was valid.
  bool Run();

 private:
  int PackLeftmost();  // back-to index on failure, kPassed on success
  void PlaceFootprints();
  int CheckCoverage() const;  // back-to index on failure, kPassed on success
  void TakeValidBlock();
  bool MoveToNextBlock(int backTo);

  int L(int m) const { return line_.Numbers[m]; }
  int Col(int m) const { return line_.Colors[m]; }
  int Gap(int m) const { return line_.SameColor[m]; }

  WorkLists& s_;
  const LineView& line_;
  // Colours 1.. with known runs: the only ones the coverage check can fail on.
  std::vector<std::uint8_t> knownColors_;
  // Colours whose Certain list was not empty after the first valid block;
  // the lists only shrink afterwards, so no other colour has anything to lose.
  std::vector<std::uint8_t> certainColors_;
  bool trimming_ = true;
  bool noValidBlockYet_ = true;
  bool placedBuilt_ = false;
};

bool BlockEnumeration::Run() {
  const int k = line_.ClueCount;
  for (int c = 1; c < s_.ColorCount; ++c)
    if (!s_.KnownRuns[c].Empty()) knownColors_.push_back(static_cast<std::uint8_t>(c));
  for (int m = 0; m < k; ++m) s_.RangeCursor[m] = s_.StartRanges[m].First;
  for (;;) {
    int backTo = PackLeftmost();
    if (backTo == kPassed) {
      PlaceFootprints();
      backTo = CheckCoverage();
      if (backTo == kPassed) {
        TakeValidBlock();
        backTo = k - 1;
      }
    }
    ClearSpanList(s_.Nodes, s_.Uncovered);
    if (!MoveToNextBlock(backTo)) break;
  }
  return !noValidBlockYet_;
}

int BlockEnumeration::PackLeftmost() {
  const int k = line_.ClueCount;
  s_.LeftStart[0] = static_cast<std::uint8_t>(s_.RangeCursor[0]->Start);
  for (int i = 0; i + 1 < k; ++i) {
    const int need = s_.LeftStart[i] + L(i) + Gap(i + 1);
    SpanNode*& cursor = s_.RangeCursor[i + 1];
    while (cursor->Stop < need) {
      if (!cursor->Next) return i - 1;
      cursor = cursor->Next;
    }
    s_.LeftStart[i + 1] = static_cast<std::uint8_t>(std::max<int>(need, cursor->Start));
    // Until a block is valid, ranges the packing moved past are never needed
    // again in this analysis.
    if (trimming_) {
      SpanList& ranges = s_.StartRanges[i + 1];
      while (ranges.First != cursor) UnlinkSpan(s_.Nodes, ranges, ranges.First);
    }
  }
  return kPassed;
}

void BlockEnumeration::PlaceFootprints() {
  const int k = line_.ClueCount;
  // The number of footprints per colour never changes within a line, so the
  // nodes made for the first packing are rewritten in place afterwards.
  if (!placedBuilt_) {
    for (int m = 0; m < k; ++m)
      AppendSpanNode(s_.Nodes, s_.Placed[Col(m)], s_.LeftStart[m], s_.LeftStart[m] + L(m));
    placedBuilt_ = true;
  } else {
    for (int m = 0; m < k; ++m) s_.PlacedCursor[Col(m)] = s_.Placed[Col(m)].First;
    for (int m = 0; m < k; ++m) {
      SpanNode*& node = s_.PlacedCursor[Col(m)];
      node->Start = static_cast<std::int8_t>(s_.LeftStart[m]);
      node->Stop = static_cast<std::int8_t>(s_.LeftStart[m] + L(m));
      node = node->Next;
    }
  }
  for (int m = 0; m < k; ++m) s_.FootprintClue[s_.LeftStart[m]] = static_cast<std::uint8_t>(m);
}

int BlockEnumeration::CheckCoverage() const {
  for (const int c : knownColors_) {
    const SpanNode* run = s_.KnownRuns[c].First;
    const SpanNode* footprint = s_.Placed[c].First;
    if (!footprint) return -1;
    while (run) {
      const int ks = run->Start, ke = run->Stop;
      const int fs = footprint->Start, fe = footprint->Stop;
      if (fs <= ks && ke <= fe) {
        run = run->Next;
      } else if (ks > fe) {
        if (!footprint->Next) return s_.FootprintClue[fs];
        footprint = footprint->Next;
      } else if (trimming_) {
        return footprint->Prev ? s_.FootprintClue[footprint->Prev->Start] : -1;
      } else {
        return s_.FootprintClue[fs] - 1;
      }
    }
  }
  return kPassed;
}

void BlockEnumeration::TakeValidBlock() {
  const int k = line_.ClueCount;
  const int n = line_.Length;
  const int colors = s_.ColorCount;
  SpanPool& pool = s_.Nodes;
  trimming_ = false;
  s_.RightStart[k - 1] = static_cast<std::uint8_t>(s_.RangeCursor[k - 1]->Stop);
  for (int i = k - 1; i >= 1; --i)
    s_.RightStart[i - 1] = static_cast<std::uint8_t>(
        std::min<int>(s_.RangeCursor[i - 1]->Stop, s_.RightStart[i] - L(i - 1) - Gap(i)));

  const bool first = noValidBlockYet_;
  noValidBlockYet_ = false;
  if (first)
    AppendSpanNode(pool, s_.Certain[0], 0, n);
  else
    AppendSpanNode(pool, s_.Uncovered, 0, n);
  for (int m = 0; m < k; ++m) {
    const int spanStart = s_.LeftStart[m], spanStop = s_.RightStart[m] + L(m);
    const bool hasCore = s_.RightStart[m] - s_.LeftStart[m] < L(m);
    const int coreStart = s_.RightStart[m], coreStop = s_.LeftStart[m] + L(m);
    AddSpan(pool, s_.Reachable[Col(m)], spanStart, spanStop);
    if (first) {
      if (hasCore) AddSpan(pool, s_.Certain[Col(m)], coreStart, coreStop);
      RemoveSpan(pool, s_.Certain[0], spanStart, spanStop);
    } else {
      for (const int x : certainColors_)
        if (x != Col(m)) RemoveSpan(pool, s_.Certain[x], spanStart, spanStop);
      if (hasCore) RemoveSpan(pool, s_.Uncovered, coreStart, coreStop);
    }
  }
  if (first) {
    for (int x = 0; x < colors; ++x)
      if (!s_.Certain[x].Empty()) certainColors_.push_back(static_cast<std::uint8_t>(x));
  } else {
    for (const SpanNode* gap = s_.Uncovered.First; gap; gap = gap->Next)
      for (const int c : certainColors_)
        if (c != 0) RemoveSpan(pool, s_.Certain[c], gap->Start, gap->Stop);
  }
}

bool BlockEnumeration::MoveToNextBlock(int backTo) {
  const int k = line_.ClueCount;
  for (int j = backTo; j >= 0; --j) {
    if (!s_.RangeCursor[j]->Next) continue;
    s_.RangeCursor[j] = s_.RangeCursor[j]->Next;
    for (int m = j + 1; m < k; ++m) s_.RangeCursor[m] = s_.StartRanges[m].First;
    return true;
  }
  return false;
}

// Writes what the valid blocks agree on, and marks every crossing line whose
// view of this line changed: a newly decided cell, or an undetermined cell
// where a colour the crossing line still allows can no longer be reached.
int WriteBack(WorkLists& s, const LineView& line, const std::uint8_t* before) {
  const int n = line.Length;
  const int colors = s.ColorCount;
  for (int p = 0; p < n; ++p) s.CrossMark[p] = false;
  for (int c = 0; c < colors; ++c) {
    for (const SpanNode* span = s.Certain[c].First; span; span = span->Next)
      for (int p = span->Start; p < span->Stop; ++p)
        if (before[p] != c) s.CrossMark[p] = true;
    if (c >= 1) {
      const SpanNode* reach = s.Reachable[c].First;
      for (const SpanNode* span = s.CrossAllowed[c].First; span; span = span->Next)
        for (int p = span->Start; p < span->Stop; ++p) {
          if (before[p] != kUndetermined) continue;
          while (reach && reach->Stop <= p) reach = reach->Next;
          if (!reach || reach->Start > p) s.CrossMark[p] = true;
        }
    }
    (*line.Redraw)[line.Index] = true;
    for (const SpanNode* span = s.Certain[c].First; span; span = span->Next)
      for (int p = span->Start; p < span->Stop; ++p) line.SetCell(p, static_cast<std::uint8_t>(c));
    SetAllowed(*line.State, line.Kind, line.Index, c, MaskOfSpans(s.Reachable[c]));
    ClearSpanList(s.Nodes, s.Reachable[c]);
    ClearSpanList(s.Nodes, s.Certain[c]);
  }
  int marks = 0;
  for (int p = 0; p < n; ++p)
    if (s.CrossMark[p]) {
      (*line.CrossDirty)[p] = true;
      ++marks;
    }
  return marks;
}

}  // namespace

LineResult ReferenceAnalyzeLine(SolverState& state, LineKind kind, int index) {
  ++state.LinesAnalysed;
  const LineView line = MakeLineView(state, kind, index);
  WorkLists s(state.puzzle.ColorCount, line.ClueCount);
  std::uint8_t before[kLineSlots];
  for (int p = 0; p < line.Length; ++p) before[p] = line.Cell(p);

  CollectKnownRuns(s, line);
  CollectCrossAllowed(s, line);
  BuildStartRanges(s, line);

  LineResult result;
  for (int m = 0; m < line.ClueCount; ++m)
    if (s.StartRanges[m].Empty()) {
      result.Conflict = true;
      result.ConflictClue = static_cast<std::uint8_t>(m);
      return result;
    }
  if (!BlockEnumeration(s, line).Run()) {
    result.Conflict = true;
    result.ConflictClue = kNoClue;
    return result;
  }
  result.LineMarks = WriteBack(s, line, before);
  return result;
}
