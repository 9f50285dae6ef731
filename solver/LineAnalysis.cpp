#include "solver/LineAnalysis.h"

#include <algorithm>
#include <vector>

#include "solver/LineAnalysisSteps.h"
#include "solver/LinePlacements.h"
#include "solver/Workspace.h"

LineView MakeLineView(SolverState& s, LineKind kind, int index) {
  LineView line;
  line.State = &s;
  line.IsRow = kind == LineKind::Row;
  line.Index = index;
  line.Length = line.IsRow ? s.puzzle.ColCount : s.puzzle.RowCount;
  line.ClueCount = (line.IsRow ? s.RowClueCount : s.ColClueCount)[index];
  line.Numbers = (line.IsRow ? s.RowClues : s.ColClues)[index].data();
  line.Colors = (line.IsRow ? s.RowClueColors : s.ColClueColors)[index].data();
  line.SameColor = (line.IsRow ? s.RowSameColor : s.ColSameColor)[index].data();
  line.Twins = (line.IsRow ? s.RowTwin : s.ColTwin)[index].data();
  line.OwnSpans = &(line.IsRow ? s.RowSpans : s.ColSpans)[index];
  line.CrossSpans = line.IsRow ? &s.ColSpans : &s.RowSpans;
  line.CrossDirty = line.IsRow ? &s.ColDirty : &s.RowDirty;
  line.Redraw = line.IsRow ? &s.RowRedraw : &s.ColRedraw;
  return line;
}

void CollectKnownRuns(SolverState& s, const LineView& line) {
  // One sweep fills every colour's list in ascending order, the same lists a
  // sweep per colour would give.
  const int colors = s.puzzle.ColorCount;
  for (int p = 0; p < line.Length; ++p) {
    const int cell = line.Cell(p);
    if (cell < colors) AppendCell(s.Nodes, s.KnownRuns[cell], p);
  }
}

void CollectCrossAllowed(SolverState& s, const LineView& line) {
  const int colors = s.puzzle.ColorCount;
  for (int p = 0; p < line.Length; ++p) {
    const SpanLists& crossing = (*line.CrossSpans)[p];
    for (int c = 1; c < colors; ++c)
      if (SpanContains(crossing[c], line.Index)) AppendCell(s.Nodes, s.CrossAllowed[c], p);
  }
}

namespace {
// Starts at which clue m would touch or partly cover a known run of its own
// colour: then the block would merge with the run or leave part of it out.
void BuildForbiddenStarts(SolverState& s, const LineView& line, int length, int color) {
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
void AppendAllowedStarts(SolverState& s, SpanList& ranges, int first, int last,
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
}  // namespace

void BuildStartRanges(SolverState& s, const LineView& line) {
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

namespace {
void ReleaseLineLists(SolverState& s, const LineView& line) {
  for (int m = 0; m < line.ClueCount; ++m) ClearSpanList(s.Nodes, s.StartRanges[m]);
  for (SpanLists* lists : {&s.KnownRuns, &s.CrossAllowed, &s.Placed})
    for (SpanList& list : *lists) ClearSpanList(s.Nodes, list);
}

// Writes what the valid blocks agree on, and marks every crossing line whose
// view of this line changed: a newly decided cell, or an undetermined cell
// where a colour the crossing line still allows can no longer be reached.
int WriteBack(SolverState& s, const LineView& line, const std::uint8_t* before) {
  const int n = line.Length;
  const int colors = s.puzzle.ColorCount;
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
    SpanList& own = (*line.OwnSpans)[c];
    ClearSpanList(s.Nodes, own);
    own = s.Reachable[c];
    s.Reachable[c] = SpanList{};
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

LineResult AnalyzeLine(SolverState& s, LineKind kind, int index) {
  return AnalyzeLineWith(s, kind, index, SettlePlacements);
}

LineResult AnalyzeLineWith(SolverState& s, LineKind kind, int index, PlacementSettler settle) {
  ++s.LinesAnalysed;
  const LineView line = MakeLineView(s, kind, index);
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
      FreeWorkLists(s);
      return result;
    }

  if (!settle(s, line, before)) {
    result.Conflict = true;
    result.ConflictClue = kNoClue;
    FreeWorkLists(s);
    return result;
  }
  result.LineMarks = WriteBack(s, line, before);
  ReleaseLineLists(s, line);
  return result;
}
