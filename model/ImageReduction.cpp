#include "model/ImageReduction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

#include "model/PictureClues.h"

int FollowingCount(int count, int thisSidePixels, int otherSidePixels) {
  if (thisSidePixels <= 0) return 1;
  const double exact = double(count) * otherSidePixels / thisSidePixels;
  return std::clamp(static_cast<int>(std::lround(exact)), 1, kMaxCount);
}

GridSize ProposedGridSize(int width, int height) {
  if (width <= kMaxCount && height <= kMaxCount) return {std::max(height, 1), std::max(width, 1)};
  if (width >= height) return {FollowingCount(kProposedLongSide, width, height), kProposedLongSide};
  return {kProposedLongSide, FollowingCount(kProposedLongSide, height, width)};
}

namespace {

using Channels = std::array<int, 3>;  // red, green, blue

Channels ChannelsOf(RgbColor c) { return {RedOf(c), GreenOf(c), BlueOf(c)}; }

// An ARGB pixel laid over white.
Channels OverWhite(std::uint32_t argb) {
  const int alpha = int(argb >> 24);
  Channels c = {int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF)};
  if (alpha != 255)
    for (int& v : c) v = (v * alpha + 255 * (255 - alpha) + 127) / 255;
  return c;
}

// Perceived lightness, for choosing the background.
int Lightness(RgbColor c) { return 299 * RedOf(c) + 587 * GreenOf(c) + 114 * BlueOf(c); }

struct Weighted {
  RgbColor color;
  long count;
};
// A box of median cut: a range of the distinct colours.
struct Box {
  size_t begin, end;
};

// The weights, sums and sums of squares of each channel over some colours,
// from which their squared error about their mean follows.
struct Moments {
  double weight = 0;
  std::array<double, 3> sum = {0, 0, 0}, squares = {0, 0, 0};

  void Add(const Weighted& w) {
    const Channels c = ChannelsOf(w.color);
    weight += double(w.count);
    for (int k = 0; k < 3; ++k) {
      sum[k] += double(c[k]) * w.count;
      squares[k] += double(c[k]) * c[k] * w.count;
    }
  }
  double Error(int channel) const {
    return weight > 0 ? squares[channel] - sum[channel] * sum[channel] / weight : 0;
  }
  double Error() const { return Error(0) + Error(1) + Error(2); }
  Moments operator-(const Moments& o) const {
    Moments d;
    d.weight = weight - o.weight;
    for (int k = 0; k < 3; ++k) {
      d.sum[k] = sum[k] - o.sum[k];
      d.squares[k] = squares[k] - o.squares[k];
    }
    return d;
  }
};

Moments MomentsOf(const std::vector<Weighted>& colors, const Box& box) {
  Moments m;
  for (size_t i = box.begin; i < box.end; ++i) m.Add(colors[i]);
  return m;
}

// Splits box in two where the colours, sorted along the channel of the
// largest error, leave the least error in the two halves together: the cut
// falls into the widest gap between groups of colours rather than through
// a group, as a cut at the median would when one group is large.
size_t SplitPoint(std::vector<Weighted>& colors, const Box& box) {
  const Moments all = MomentsOf(colors, box);
  int channel = 0;
  for (int k = 1; k < 3; ++k)
    if (all.Error(k) > all.Error(channel)) channel = k;
  std::sort(colors.begin() + box.begin, colors.begin() + box.end,
            [channel](const Weighted& a, const Weighted& b) {
              const int va = ChannelsOf(a.color)[channel], vb = ChannelsOf(b.color)[channel];
              return va != vb ? va < vb : a.color < b.color;
            });
  Moments lower;
  size_t best = box.begin + 1;
  double bestError = -1;
  for (size_t split = box.begin + 1; split < box.end; ++split) {
    lower.Add(colors[split - 1]);
    const double error = lower.Error() + (all - lower).Error();
    if (bestError < 0 || error < bestError) {
      best = split;
      bestError = error;
    }
  }
  return best;
}

// Splits the box of the largest error until there are maxBoxes or none holds
// two colours.
std::vector<Box> MedianCut(std::vector<Weighted>& colors, size_t maxBoxes) {
  std::vector<Box> boxes = {{0, colors.size()}};
  while (boxes.size() < maxBoxes) {
    size_t chosen = boxes.size();
    double chosenError = -1;
    for (size_t b = 0; b < boxes.size(); ++b) {
      if (boxes[b].end - boxes[b].begin < 2) continue;
      const double error = MomentsOf(colors, boxes[b]).Error();
      if (error > chosenError) {
        chosen = b;
        chosenError = error;
      }
    }
    if (chosen == boxes.size()) break;
    const size_t split = SplitPoint(colors, boxes[chosen]);
    const Box upper = {split, boxes[chosen].end};
    boxes[chosen].end = split;
    boxes.push_back(upper);
  }
  return boxes;
}

RgbColor MeanColor(const std::vector<Weighted>& colors, const Box& box) {
  std::array<long, 3> sums = {0, 0, 0};
  long total = 0;
  for (size_t i = box.begin; i < box.end; ++i) {
    const Channels c = ChannelsOf(colors[i].color);
    for (int k = 0; k < 3; ++k) sums[k] += c[k] * colors[i].count;
    total += colors[i].count;
  }
  Channels mean;
  for (int k = 0; k < 3; ++k) mean[k] = int((sums[k] + total / 2) / total);
  return MakeColor(std::uint8_t(mean[0]), std::uint8_t(mean[1]), std::uint8_t(mean[2]));
}

}  // namespace

std::vector<RgbColor> CellColors(const PixelView& image, int rows, int cols) {
  std::vector<RgbColor> cells;
  cells.reserve(size_t(rows) * cols);
  // The pixels [from, to) a cell covers along one side, at least one.
  auto span = [](int cell, int cells, int pixels) {
    const int from = int(long(cell) * pixels / cells);
    return std::pair(from, std::max(from + 1, int(long(cell + 1) * pixels / cells)));
  };
  for (int r = 0; r < rows; ++r) {
    const auto [top, bottom] = span(r, rows, image.Height);
    for (int c = 0; c < cols; ++c) {
      const auto [left, right] = span(c, cols, image.Width);
      std::array<long, 3> sums = {0, 0, 0};
      for (int y = top; y < bottom; ++y) {
        const std::uint32_t* line = image.Pixels + long(y) * image.Stride;
        for (int x = left; x < right; ++x) {
          const Channels p = OverWhite(line[x]);
          for (int k = 0; k < 3; ++k) sums[k] += p[k];
        }
      }
      const long count = long(bottom - top) * (right - left);
      Channels mean;
      for (int k = 0; k < 3; ++k) mean[k] = int((sums[k] + count / 2) / count);
      cells.push_back(
          MakeColor(std::uint8_t(mean[0]), std::uint8_t(mean[1]), std::uint8_t(mean[2])));
    }
  }
  return cells;
}

ReducedPicture ReduceColors(const std::vector<RgbColor>& cells, int rows, int cols, int maxColors) {
  ReducedPicture reduced;
  if (cells.empty() || rows <= 0 || cols <= 0) {
    reduced.Palette = {kWhite, kBlack};
    return reduced;
  }
  // The distinct colours with their cell counts.
  std::vector<RgbColor> sorted = cells;
  std::sort(sorted.begin(), sorted.end());
  std::vector<Weighted> colors;
  for (RgbColor c : sorted) {
    if (colors.empty() || colors.back().color != c)
      colors.push_back({c, 1});
    else
      ++colors.back().count;
  }
  const std::vector<Box> boxes = MedianCut(colors, size_t(std::clamp(maxColors, 2, kMaxCount)));

  // Each box's mean; boxes whose means round to the same colour are one entry.
  std::vector<RgbColor> entries;
  std::vector<long> covered;
  std::vector<std::pair<RgbColor, int>> entryOf;  // distinct colour -> entry
  for (const Box& box : boxes) {
    const RgbColor mean = MeanColor(colors, box);
    const auto same = std::find(entries.begin(), entries.end(), mean);
    const int entry = int(same - entries.begin());
    if (same == entries.end()) {
      entries.push_back(mean);
      covered.push_back(0);
    }
    for (size_t i = box.begin; i < box.end; ++i) {
      entryOf.emplace_back(colors[i].color, entry);
      covered[entry] += colors[i].count;
    }
  }
  std::sort(entryOf.begin(), entryOf.end());

  // Palette order: the lightest first (the background), then colour 1, then
  // the rest by cells covered. Empty clue cells show colour 1, and a clue
  // colour of pure black shows as the window's background: colour 1 is pure
  // black where the image has it, otherwise the lightest of the others, so
  // that the clue grids' empty cells stay quiet.
  std::vector<int> order(entries.size());
  std::iota(order.begin(), order.end(), 0);
  auto lighter = [&](int a, int b) {
    const int la = Lightness(entries[a]), lb = Lightness(entries[b]);
    return la != lb ? la < lb : covered[a] < covered[b];
  };
  auto moveToFront = [&](std::vector<int>::iterator from, std::vector<int>::iterator chosen) {
    std::rotate(from, chosen, chosen + 1);
  };
  moveToFront(order.begin(), std::max_element(order.begin(), order.end(), lighter));
  if (order.size() > 1) {
    const auto black =
        std::find_if(order.begin() + 1, order.end(), [&](int e) { return entries[e] == kBlack; });
    moveToFront(order.begin() + 1, black != order.end()
                                       ? black
                                       : std::max_element(order.begin() + 1, order.end(), lighter));
    std::stable_sort(order.begin() + 2, order.end(),
                     [&](int a, int b) { return covered[a] > covered[b]; });
  }
  std::vector<std::uint8_t> indexOf(entries.size());
  for (size_t i = 0; i < order.size(); ++i) {
    indexOf[order[i]] = std::uint8_t(i);
    reduced.Palette.push_back(entries[order[i]]);
  }
  if (reduced.Palette.size() < 2)
    reduced.Palette.push_back(Lightness(reduced.Palette[0]) > Lightness(kGrey) ? kBlack : kWhite);

  reduced.Picture.assign(rows, ByteRow(cols, kBackground));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const RgbColor color = cells[size_t(r) * cols + c];
      const auto found =
          std::lower_bound(entryOf.begin(), entryOf.end(), std::pair<RgbColor, int>(color, -1));
      reduced.Picture[r][c] = indexOf[found->second];
    }
  return reduced;
}

void TakeReducedPicture(Puzzle& p, const ReducedPicture& reduced) {
  p.RowCount = std::uint8_t(MatrixRows(reduced.Picture));
  p.ColCount = std::uint8_t(MatrixCols(reduced.Picture));
  // The smallest clue grids; deriving the clues grows them as far as needed.
  p.RowClueDepth = 1;
  p.ColumnClueDepth = 1;
  p.ColorCount = std::uint8_t(reduced.Palette.size());
  for (size_t i = 0; i < kUndetermined; ++i)
    p.Palette[i] = i < reduced.Palette.size() ? reduced.Palette[i] : kNoColor;
  ResizePuzzle(p);
  p.Picture = reduced.Picture;
  SetCluesFromPicture(p);
}
