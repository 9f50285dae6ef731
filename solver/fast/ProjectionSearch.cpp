#include "solver/fast/ProjectionSearch.h"

#include <algorithm>
#include <limits>

namespace {
constexpr double kNone = -std::numeric_limits<double>::infinity();
// A small step keeps the weights from swinging between two pictures; the
// noise, every kNoiseEvery steps, is small against the step's unit of one.
// Measured on random pictures of 50 x 50 and 64 x 64 cells, 2 to 6 colours:
// larger steps or noise kept the pictures hundreds of cells apart, smaller
// ones (0.07 and 0.02) found about as many pictures, others, and later.
constexpr double kBeta = 0.1;
constexpr double kNoise = 0.05;
constexpr std::uint64_t kNoiseEvery = 50;
// A run that has not come nearer for this many stalls starts afresh; it
// may well still come nearer, so not soon.
constexpr std::uint64_t kStallsBeforeRestart = 8;
constexpr std::uint64_t kStepsPerStopCheck = 16;
}  // namespace

ProjectionSearch::ProjectionSearch(const FastLines& lines, const GridState& grid,
                                   std::uint64_t stallSteps)
    : lines_(lines),
      grid_(grid),
      colorCount_(static_cast<int>(lines.PuzzleColor.size())),
      stallSteps_(stallSteps) {
  for (int id = 0; id < lines.Rows + lines.Cols; ++id) {
    const bool isRow = id < lines.Rows;
    const int line = isRow ? id : id - lines.Rows;
    const ClueLine& clues = lines.Clues(isRow, line);
    LineTable table;
    table.First = grid.CellOf(isRow, line, 0);
    table.Step = isRow ? 1 : grid.Cols();
    table.Length = lines.Length(isRow);
    table.Colors = ColorListOfLine(clues);
    const int n = table.Length, m = static_cast<int>(clues.size());
    for (int k = 0; k < m; ++k) {
      table.ClueColor.push_back(
          static_cast<int>(std::find(table.Colors.begin(), table.Colors.end(), clues[k].Color) -
                           table.Colors.begin()));
      table.GapBefore.push_back(k > 0 && clues[k - 1].Color == clues[k].Color);
      table.Lengths.push_back(clues[k].Length);
    }
    table.MinEnd.assign(m + 1, 0);
    table.MaxEnd.assign(m + 1, n);
    for (int k = 0; k < m; ++k)
      table.MinEnd[k + 1] = table.MinEnd[k] + table.GapBefore[k] + clues[k].Length;
    for (int k = m - 1; k >= 0; --k)
      table.MaxEnd[k] =
          table.MaxEnd[k + 1] - clues[k].Length - (k + 1 < m ? table.GapBefore[k + 1] : 0);
    const std::size_t width = static_cast<std::size_t>(n) + 1;
    table.RefusedBefore.assign(table.Colors.size() * width, 0);
    for (std::size_t c = 0; c < table.Colors.size(); ++c) {
      int* refused = &table.RefusedBefore[c * width];
      for (int i = 0; i < n; ++i) {
        const bool allowed = ((grid.At(table.First + i * table.Step) >> table.Colors[c]) & 1) != 0;
        refused[i + 1] = refused[i] + (allowed ? 0 : 1);
      }
    }
    tables_.push_back(std::move(table));
  }
}

bool ProjectionSearch::NearestInLine(const LineTable& table, const std::vector<double>& weights,
                                     std::vector<int>& picture) {
  const int n = table.Length;
  const int m = static_cast<int>(table.Lengths.size());
  const std::size_t width = static_cast<std::size_t>(n) + 1;
  // Per colour of the line: the weight of cells [0, i) in it, a cell that
  // may not take it counted as 0 (span below refuses a stretch with one).
  const std::size_t colors = table.Colors.size();
  weightBefore_.resize(colors * width);
  for (std::size_t c = 0; c < colors; ++c) {
    double* weight = &weightBefore_[c * width];
    const double* source = &weights[static_cast<std::size_t>(table.First) * colorCount_ +
                                    static_cast<std::size_t>(table.Colors[c])];
    const std::size_t stride = static_cast<std::size_t>(table.Step) * colorCount_;
    const int* refused = &table.RefusedBefore[c * width];
    weight[0] = 0;
    for (int i = 0; i < n; ++i)
      weight[i + 1] = weight[i] + (refused[i + 1] == refused[i] ? source[i * stride] : 0.0);
  }
  // Cells [s, e) all in the line's colour c: their weight, or kNone.
  const auto span = [&](int c, int s, int e) {
    const std::size_t base = static_cast<std::size_t>(c) * width;
    return table.RefusedBefore[base + e] > table.RefusedBefore[base + s]
               ? kNone
               : weightBefore_[base + e] - weightBefore_[base + s];
  };

  // best[k][i]: the heaviest filling of cells [0, i) with clues 0..k-1;
  // endsBlock[k][i]: whether it ends with clue k-1 (else with background).
  best_.resize(static_cast<std::size_t>(m + 1) * width);
  endsBlock_.resize(best_.size());
  const auto at = [&](int k, int i) { return static_cast<std::size_t>(k) * width + i; };
  // best[k][i] where clues 0..k-1 can end at i (written before), else kNone.
  const auto earlier = [&](int k, int i) {
    return i >= table.MinEnd[k] && i <= table.MaxEnd[k] ? best_[at(k, i)] : kNone;
  };
  // The weight of cell i as background, or kNone.
  background_.resize(n);
  for (int i = 0; i < n; ++i) background_[i] = span(0, i, i + 1);
  blockEnding_.resize(width);
  for (int k = 0; k <= m; ++k) {
    // Left of its first end the row stays unread; the one before is read
    // as the start of the band.
    const int lo = table.MinEnd[k], hi = table.MaxEnd[k];
    if (lo > 0) best_[at(k, lo - 1)] = kNone;
    if (k == 0) best_[at(0, 0)] = 0;
    const int start = std::max(lo, 1);
    // First, free of the chain below: the heaviest filling that ends with
    // clue k-1 at i. A clue of the same colour before it needs a
    // background cell between.
    if (k > 0) {
      const int length = table.Lengths[k - 1], color = table.ClueColor[k - 1];
      const bool gap = table.GapBefore[k - 1];
      for (int i = start; i <= hi; ++i) {
        const int s = i - length;
        const double ahead =
            gap ? earlier(k - 1, s - 1) + background_[s - 1 < 0 ? 0 : s - 1] : earlier(k - 1, s);
        blockEnding_[i] = ahead + span(color, s, i);
      }
    }
    // Then each end from the one before, through a background cell, without
    // branching on which way is heavier (the choice is a coin toss).
    // The running value stays in a register rather than going through
    // memory on every cell.
    double* best = &best_[at(k, 0)];
    std::uint8_t* endsBlock = &endsBlock_[at(k, 0)];
    const double* background = background_.data();
    const double* blockEnding = blockEnding_.data();
    double running = start <= hi ? best[start - 1] : kNone;
    for (int i = start; i <= hi; ++i) {
      const double viaBackground = running + background[i - 1];
      const double viaBlock = k > 0 ? blockEnding[i] : kNone;
      const bool block = viaBlock > viaBackground;
      running = block ? viaBlock : viaBackground;
      best[i] = running;
      endsBlock[i] = block;
    }
  }
  if (best_[at(m, n)] == kNone) return false;

  // Back from the end: a background cell or a whole clue at a time.
  const auto cell = [&](int i) { return table.First + i * table.Step; };
  for (int i = n, k = m; i > 0;) {
    if (!endsBlock_[at(k, i)]) {
      picture[cell(--i)] = 0;
      continue;
    }
    const int color = table.Colors[table.ClueColor[k - 1]];
    for (int j = i - table.Lengths[k - 1]; j < i; ++j) picture[cell(j)] = color;
    i -= table.Lengths[k - 1];
    if (table.GapBefore[k - 1]) picture[cell(--i)] = 0;
    --k;
  }
  return true;
}

bool ProjectionSearch::Nearest(bool rows, const std::vector<double>& weights,
                               std::vector<int>& picture) {
  const std::size_t begin = rows ? 0 : static_cast<std::size_t>(lines_.Rows);
  const std::size_t end = rows ? begin + lines_.Rows : tables_.size();
  for (std::size_t id = begin; id < end; ++id)
    if (!NearestInLine(tables_[id], weights, picture)) return false;
  return true;
}

std::optional<std::vector<int>> ProjectionSearch::Run(std::uint64_t maxSteps, std::mt19937& random,
                                                      const std::function<bool()>& shouldStop,
                                                      const NearMissHandler& onStall) {
  const int cells = grid_.CellCount();
  const auto index = [&](int cell, int color) {
    return static_cast<std::size_t>(cell) * colorCount_ + color;
  };
  std::vector<double> x(static_cast<std::size_t>(cells) * colorCount_), reflected(x.size());
  std::uniform_real_distribution<double> unit(0, 1);
  std::normal_distribution<double> noise(0, kNoise);
  const auto randomise = [&] {
    for (double& w : x) w = unit(random);
  };
  randomise();
  std::vector<int> byCols(cells), byRows(cells);
  nearMissDifferences_ = cells + 1;
  std::uint64_t nearMissStep = 0;
  bool nearMissHandled = false;
  for (std::uint64_t step = 0; step < maxSteps; ++step) {
    ++steps_;
    if (step % kStepsPerStopCheck == 0 && shouldStop && shouldStop()) return std::nullopt;
    if (!Nearest(false, x, byCols)) return std::nullopt;
    // 2 * Cols(x) - x, Cols(x) having one weight 1 per cell.
    for (std::size_t i = 0; i < x.size(); ++i) reflected[i] = -x[i];
    for (int cell = 0; cell < cells; ++cell) reflected[index(cell, byCols[cell])] += 2;
    if (!Nearest(true, reflected, byRows)) return std::nullopt;
    int differences = 0;
    for (int cell = 0; cell < cells; ++cell) {
      if (byRows[cell] == byCols[cell]) continue;
      ++differences;
      x[index(cell, byRows[cell])] += kBeta;
      x[index(cell, byCols[cell])] -= kBeta;
    }
    if (differences == 0) return byRows;
    if (differences < nearMissDifferences_) {
      nearMissDifferences_ = differences;
      nearMissStep = step;
      nearMiss_ = byRows;
      nearMissDiffering_.clear();
      for (int cell = 0; cell < cells; ++cell)
        if (byRows[cell] != byCols[cell]) nearMissDiffering_.push_back(cell);
      nearMissHandled = false;
    } else if (!nearMissHandled && step - nearMissStep >= stallSteps_) {
      nearMissHandled = true;
      if (onStall)
        if (auto solution = onStall(nearMiss_, nearMissDiffering_)) return solution;
    } else if ((step - nearMissStep) / kStallsBeforeRestart >= stallSteps_) {
      ++restarts_;
      randomise();
      nearMissDifferences_ = cells + 1;
      nearMissStep = step;
    }
    if (step % kNoiseEvery == kNoiseEvery - 1)
      for (double& w : x) w += noise(random);
  }
  return std::nullopt;
}
