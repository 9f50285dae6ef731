/*
 * Keeps the list of cells the search may guess and picks the one whose row or column has the
 * fewest estimated placements. InitCandidates must run first, since it records the starting cells
 * and background counts. DropKnownCandidates then updates the working data in place as cells
 * become decided, while RebuildCandidates derives it again from the starting record.
 * ChooseGuessCell reads the counts, so it needs one of these updates after the picture changes.
 */
#include "solver/SearchCandidates.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Rounds to seven significant digits the way a decimal table would hold it.
double SevenDigits(double value) {
  char text[32];
  // One digit before the point and six after: 13! = 6227020800 becomes 6227021000.
  std::snprintf(text, sizeof text, "%.6e", value);
  return std::strtod(text, nullptr);
}

std::array<double, kLineSlots> MakeFactorials() {
  std::array<double, kLineSlots> table{};
  double exact = 1.0;
  table[0] = 1.0;
  for (int k = 1; k < kLineSlots; ++k) {
    exact *= k;
    // The running product itself stays unrounded, so rounding errors do not build up from entry to
    // entry.
    table[k] = k >= 13 ? SevenDigits(exact) : exact;
  }
  return table;
}

void CountBlank(SearchCandidates& c, const CandidateCell& cell) {
  ++c.RowBlank[cell.Row];
  ++c.ColBlank[cell.Col];
}
}  // namespace

const std::array<double, kLineSlots>& Factorials() {
  static const std::array<double, kLineSlots> table = MakeFactorials();
  return table;
}

double LineScore(int length, int blanks, int clueSum, int clueCount) {
  // Length 10, 2 blanks and 2 clues of 5 cells together give n = 4 and a score of 4 * 3 / 2 = 6.
  // Without clues the score is 1.
  const int n = length - blanks - clueSum + 1;
  double product = 1.0;
  for (int i = 0; i < clueCount; ++i) product *= n - i;
  return product / Factorials()[clueCount];
}

void InitCandidates(SearchCandidates& c, const Puzzle& puzzle) {
  const std::size_t cells = static_cast<std::size_t>(puzzle.RowCount) * puzzle.ColCount;
  c.BaseCandidates.clear();
  c.BaseCandidates.reserve(cells);
  c.Candidates.clear();
  c.Candidates.reserve(cells);
  c.RowBlankBase.assign(puzzle.RowCount, 0);
  c.RowBlank.assign(puzzle.RowCount, 0);
  c.ColBlankBase.assign(puzzle.ColCount, 0);
  c.ColBlank.assign(puzzle.ColCount, 0);
  for (int r = 0; r < puzzle.RowCount; ++r)
    for (int col = 0; col < puzzle.ColCount; ++col) {
      const CandidateCell cell{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(col)};
      if (puzzle.Picture[r][col] == kUndetermined) {
        c.BaseCandidates.push_back(cell);
        c.Candidates.push_back(cell);
      } else if (puzzle.Picture[r][col] == 0) {
        ++c.RowBlankBase[r];
        ++c.ColBlankBase[col];
        CountBlank(c, cell);
      }
    }
}

void RebuildCandidates(SearchCandidates& c, const Puzzle& puzzle) {
  // Cells dropped on the abandoned path may be undetermined again and their blanks no longer hold,
  // so counting restarts from the base values.
  c.RowBlank = c.RowBlankBase;
  c.ColBlank = c.ColBlankBase;
  c.Candidates.clear();
  for (const CandidateCell& cell : c.BaseCandidates) {
    const std::uint8_t value = puzzle.Picture[cell.Row][cell.Col];
    if (value == kUndetermined)
      c.Candidates.push_back(cell);
    else if (value == 0)
      CountBlank(c, cell);
  }
}

void DropKnownCandidates(SearchCandidates& c, const Puzzle& puzzle) {
  // Going backwards, the entry moved into slot i has already been checked, so none is skipped.
  // With B decided, A B C D becomes A D C.
  for (std::size_t i = c.Candidates.size(); i-- > 0;) {
    const CandidateCell cell = c.Candidates[i];
    const std::uint8_t value = puzzle.Picture[cell.Row][cell.Col];
    if (value == kUndetermined) continue;
    // A cell is counted as it leaves the list, so a later call cannot count it twice.
    if (value == 0) CountBlank(c, cell);
    c.Candidates[i] = c.Candidates.back();
    c.Candidates.pop_back();
  }
}

CandidateCell ChooseGuessCell(const SearchCandidates& c, const SolverState& s) {
  const Puzzle& puzzle = s.puzzle;
  // Every candidate of a line shares the line's score: one per line, not two per cell.
  std::array<double, kLineSlots> rowScores, colScores;
  for (int r = 0; r < puzzle.RowCount; ++r)
    rowScores[r] = LineScore(puzzle.ColCount, c.RowBlank[r], s.RowClueSum[r], s.RowClueCount[r]);
  for (int col = 0; col < puzzle.ColCount; ++col)
    colScores[col] =
        LineScore(puzzle.RowCount, c.ColBlank[col], s.ColClueSum[col], s.ColClueCount[col]);
  CandidateCell best = c.Candidates.front();
  double bestScore = 0;
  for (std::size_t i = 0; i < c.Candidates.size(); ++i) {
    const CandidateCell cell = c.Candidates[i];
    const double colScore = colScores[cell.Col], rowScore = rowScores[cell.Row];
    const double score = colScore < rowScore ? colScore : rowScore;
    // The first candidate sets the starting score, and the strict comparison lets the earlier cell
    // win a tie.
    if (i == 0 || score < bestScore) {
      best = cell;
      bestScore = score;
    }
  }
  return best;
}
