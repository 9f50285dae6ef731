#include "solver/fast/ProjectionSearch.h"

#include <algorithm>
#include <limits>

namespace {
constexpr double kNone = -std::numeric_limits<double>::infinity();
// A small step keeps the weights from swinging between two pictures; the
// noise, every kNoiseEvery steps, is small against the step's unit of one.
constexpr double kBeta = 0.1;
constexpr double kNoise = 0.05;
constexpr std::uint64_t kNoiseEvery = 50;
constexpr std::uint64_t kStepsPerStopCheck = 16;
}  // namespace

ProjectionSearch::ProjectionSearch(const FastLines& lines, const GridState& grid)
    : lines_(lines), grid_(grid), colorCount_(static_cast<int>(lines.PuzzleColor.size())) {
  for (int id = 0; id < lines.Rows + lines.Cols; ++id) {
    const bool isRow = id < lines.Rows;
    std::vector<int> colors{0};
    for (const FastClue& clue : lines.Clues(isRow, isRow ? id : id - lines.Rows))
      if (std::find(colors.begin(), colors.end(), clue.Color) == colors.end())
        colors.push_back(clue.Color);
    lineColors_.push_back(colors);
  }
}

bool ProjectionSearch::NearestInLine(bool isRow, int line, const std::vector<double>& weights,
                                     std::vector<int>& picture) {
  const ClueLine& clues = lines_.Clues(isRow, line);
  const int n = lines_.Length(isRow);
  const int m = static_cast<int>(clues.size());
  const int first = grid_.CellOf(isRow, line, 0);
  const int step = isRow ? 1 : grid_.Cols();
  const std::size_t width = static_cast<std::size_t>(n) + 1;
  // Per colour of the line (background first): the weight of cells [0, i)
  // in it, and how many of them may not take it.
  const std::vector<int>& colors = lineColors_[isRow ? line : lines_.Rows + line];
  weightBefore_.resize(colors.size() * width);
  refusedBefore_.resize(weightBefore_.size());
  for (std::size_t c = 0; c < colors.size(); ++c) {
    double* weight = &weightBefore_[c * width];
    int* refused = &refusedBefore_[c * width];
    weight[0] = 0;
    refused[0] = 0;
    for (int i = 0, cell = first; i < n; ++i, cell += step) {
      const bool allowed = ((grid_.At(cell) >> colors[c]) & 1) != 0;
      weight[i + 1] =
          weight[i] +
          (allowed ? weights[static_cast<std::size_t>(cell) * colorCount_ + colors[c]] : 0.0);
      refused[i + 1] = refused[i] + (allowed ? 0 : 1);
    }
  }
  // Cells [s, e) all in the line's colour c: their weight, or kNone.
  const auto span = [&](int c, int s, int e) {
    return refusedBefore_[c * width + e] > refusedBefore_[c * width + s]
               ? kNone
               : weightBefore_[c * width + e] - weightBefore_[c * width + s];
  };
  const auto sameColorAsNext = [&](int k) {
    return k + 1 < m && clues[k].Color == clues[k + 1].Color;
  };
  // Clues 0..k-1 can fill cells [0, i) only for i in [minEnd[k], maxEnd[k]].
  minEnd_.resize(m + 1);
  maxEnd_.resize(m + 1);
  clueColor_.resize(m);
  minEnd_[0] = 0;
  for (int k = 0; k < m; ++k) {
    minEnd_[k + 1] = minEnd_[k] + (k > 0 && sameColorAsNext(k - 1) ? 1 : 0) + clues[k].Length;
    clueColor_[k] =
        static_cast<int>(std::find(colors.begin(), colors.end(), clues[k].Color) - colors.begin());
  }
  maxEnd_[m] = n;
  for (int k = m - 1; k >= 0; --k)
    maxEnd_[k] = maxEnd_[k + 1] - clues[k].Length - (sameColorAsNext(k) ? 1 : 0);

  // best[k][i]: the heaviest filling of cells [0, i) with clues 0..k-1;
  // endsBlock[k][i]: whether it ends with clue k-1 (else with background).
  best_.assign(static_cast<std::size_t>(m + 1) * width, kNone);
  endsBlock_.assign(best_.size(), 0);
  const auto at = [&](int k, int i) { return static_cast<std::size_t>(k) * width + i; };
  best_[at(0, 0)] = 0;
  for (int k = 0; k <= m; ++k)
    for (int i = std::max(minEnd_[k], 1); i <= maxEnd_[k]; ++i) {
      double value = best_[at(k, i - 1)] + span(0, i - 1, i);
      if (k > 0) {
        const int s = i - clues[k - 1].Length;
        // A clue of the same colour before it needs a background cell between.
        const double ahead = k > 1 && sameColorAsNext(k - 2)
                                 ? (s >= 1 ? best_[at(k - 1, s - 1)] + span(0, s - 1, s) : kNone)
                                 : best_[at(k - 1, s)];
        const double block = ahead + span(clueColor_[k - 1], s, i);
        if (block > value) {
          value = block;
          endsBlock_[at(k, i)] = 1;
        }
      }
      best_[at(k, i)] = value;
    }
  if (best_[at(m, n)] == kNone) return false;

  // Back from the end: a background cell or a whole clue at a time.
  const auto cell = [&](int i) { return first + i * step; };
  for (int i = n, k = m; i > 0;) {
    if (!endsBlock_[at(k, i)]) {
      picture[cell(--i)] = 0;
      continue;
    }
    const FastClue& clue = clues[k - 1];
    for (int j = i - clue.Length; j < i; ++j) picture[cell(j)] = clue.Color;
    i -= clue.Length;
    --k;
    if (k > 0 && sameColorAsNext(k - 1)) picture[cell(--i)] = 0;
  }
  return true;
}

bool ProjectionSearch::Nearest(bool rows, const std::vector<double>& weights,
                               std::vector<int>& picture) {
  for (int line = 0; line < (rows ? lines_.Rows : lines_.Cols); ++line)
    if (!NearestInLine(rows, line, weights, picture)) return false;
  return true;
}

std::optional<std::vector<int>> ProjectionSearch::Run(std::uint64_t maxSteps, std::mt19937& random,
                                                      const std::function<bool()>& shouldStop) {
  const int cells = grid_.CellCount();
  const auto index = [&](int cell, int color) {
    return static_cast<std::size_t>(cell) * colorCount_ + color;
  };
  std::vector<double> x(static_cast<std::size_t>(cells) * colorCount_), reflected(x.size());
  std::uniform_real_distribution<double> unit(0, 1);
  for (double& w : x) w = unit(random);
  std::normal_distribution<double> noise(0, kNoise);
  std::vector<int> byCols(cells), byRows(cells);
  for (std::uint64_t step = 0; step < maxSteps; ++step) {
    ++steps_;
    if (step % kStepsPerStopCheck == 0 && shouldStop && shouldStop()) return std::nullopt;
    if (!Nearest(false, x, byCols)) return std::nullopt;
    // 2 * Cols(x) - x, Cols(x) having one weight 1 per cell.
    for (std::size_t i = 0; i < x.size(); ++i) reflected[i] = -x[i];
    for (int cell = 0; cell < cells; ++cell) reflected[index(cell, byCols[cell])] += 2;
    if (!Nearest(true, reflected, byRows)) return std::nullopt;
    if (byRows == byCols) return byRows;
    for (int cell = 0; cell < cells; ++cell) {
      x[index(cell, byRows[cell])] += kBeta;
      x[index(cell, byCols[cell])] -= kBeta;
    }
    if (step % kNoiseEvery == kNoiseEvery - 1)
      for (double& w : x) w += noise(random);
  }
  return std::nullopt;
}
