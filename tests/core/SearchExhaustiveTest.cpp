// The search must report every solution of a puzzle exactly once. Checked
// against an independent enumeration on random small puzzles: multi-colour,
// touching blocks of different colours, none, one and many solutions, and
// random pass budgets. The seed is printed; TESSELLON_SEARCH_SEED replays one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "PuzzleText.h"
#include "SearchTestHost.h"
#include "solver/Build.h"

namespace {
using PictureRows = std::vector<std::string>;
using LineCells = std::vector<int>;

// Every filling of a line of `length` cells that has exactly these clues.
void Fillings(const std::vector<ClueText>& clues, std::size_t m, int from, LineCells& cells,
              std::vector<LineCells>& out) {
  if (m == clues.size()) {
    out.push_back(cells);
    return;
  }
  const bool needsGap = m > 0 && clues[m].Color == clues[m - 1].Color;
  const int length = static_cast<int>(cells.size());
  for (int start = from + (needsGap ? 1 : 0); start + clues[m].Number <= length; ++start) {
    for (int p = start; p < start + clues[m].Number; ++p) cells[p] = clues[m].Color;
    Fillings(clues, m + 1, start + clues[m].Number, cells, out);
    for (int p = start; p < start + clues[m].Number; ++p) cells[p] = 0;
  }
}

std::vector<LineCells> LineFillings(const std::string& clues, int length) {
  std::vector<LineCells> out;
  LineCells cells(static_cast<std::size_t>(length), 0);
  Fillings(ParseClueLine(clues), 0, 0, cells, out);
  return out;
}

std::string CellText(const LineCells& cells) {
  std::string text;
  for (int v : cells) text += v == 0 ? '.' : v == 1 ? '#' : static_cast<char>('0' + v);
  return text;
}

// Row by row over the rows' fillings, keeping only rows under which every
// column is still the beginning of one of its own fillings.
class BruteForce {
 public:
  BruteForce(const PictureRows& rows, const PictureRows& cols, std::size_t limit) : limit_(limit) {
    for (const std::string& r : rows) rowFillings_.push_back(LineFillings(r, int(cols.size())));
    prefixes_.resize(cols.size());
    for (std::size_t c = 0; c < cols.size(); ++c)
      for (const LineCells& column : LineFillings(cols[c], int(rows.size()))) {
        const std::string text = CellText(column);
        for (std::size_t d = 1; d <= text.size(); ++d) prefixes_[c].insert(text.substr(0, d));
      }
    columns_.assign(cols.size(), "");
    Extend(0);
  }
  std::set<PictureRows> Solutions;
  bool TooMany() const { return Solutions.size() > limit_; }

 private:
  void Extend(std::size_t row) {
    if (TooMany()) return;
    if (row == rowFillings_.size()) {
      Solutions.insert(picture_);
      return;
    }
    for (const LineCells& filling : rowFillings_[row]) {
      const std::string text = CellText(filling);
      bool fits = true;
      for (std::size_t c = 0; c < text.size() && fits; ++c) {
        columns_[c] += text[c];
        fits = prefixes_[c].count(columns_[c]) > 0;
      }
      if (fits) {
        picture_.push_back(text);
        Extend(row + 1);
        picture_.pop_back();
      }
      for (std::string& column : columns_)
        if (column.size() > row) column.resize(row);
    }
  }

  std::size_t limit_;
  std::vector<std::vector<LineCells>> rowFillings_;
  std::vector<std::unordered_set<std::string>> prefixes_;
  std::vector<std::string> columns_;
  PictureRows picture_;
};

struct RandomPuzzle {
  int Colors = 2;
  PictureRows Rows, Cols;
  Settings settings;
};

bool AnyEmpty(const PictureRows& clues) {
  for (const std::string& c : clues)
    if (c.empty()) return true;
  return false;
}

PictureRows RandomPicture(std::mt19937& rng, int height, int width, int colors) {
  // Runs of one colour rather than independent cells, so blocks of different
  // colours touch often.
  std::uniform_int_distribution<int> colour(1, colors - 1);
  std::uniform_real_distribution<double> unit(0, 1);
  const double fill = 0.15 + 0.6 * unit(rng);
  PictureRows picture;
  for (int r = 0; r < height; ++r) {
    LineCells cells;
    int current = 0;
    for (int c = 0; c < width; ++c) {
      if (c == 0 || unit(rng) < 0.6) current = unit(rng) < fill ? colour(rng) : 0;
      cells.push_back(current);
    }
    picture.push_back(CellText(cells));
  }
  return picture;
}

RandomPuzzle MakeRandomPuzzle(std::mt19937& rng) {
  std::uniform_int_distribution<int> side(2, 6), colours(2, 5), budget(1, 8), coin(0, 1),
      degree(0, 3), kind(0, 9);
  for (;;) {
    RandomPuzzle p;
    const int height = side(rng), width = side(rng);
    p.Colors = colours(rng);
    const PictureRows picture = RandomPicture(rng, height, width, p.Colors);
    PictureRows other = picture;
    const int k = kind(rng);
    if (k == 0) {
      other = RandomPicture(rng, height, width, p.Colors);  // mostly no solution
    } else if (k <= 2) {
      // The columns of the picture with its rows in another order: every
      // colour count agrees, and the lines alone rarely see that no picture fits.
      std::shuffle(other.begin(), other.end(), rng);
    } else if (k <= 4) {
      // Two cells of the picture swapped for the columns: the colour counts
      // still agree, so a contradiction may hide until the search finds it.
      std::uniform_int_distribution<int> row(0, height - 1), col(0, width - 1);
      std::swap(other[row(rng)][col(rng)], other[row(rng)][col(rng)]);
    }
    p.Rows = RowCluesOf(picture);
    p.Cols = ColCluesOf(other);
    if (AnyEmpty(p.Rows) || AnyEmpty(p.Cols)) continue;
    p.settings.MinOn = coin(rng);
    p.settings.MinNmb = static_cast<std::uint8_t>(budget(rng));
    p.settings.MaxOn = coin(rng);
    p.settings.MaxNmb = static_cast<std::uint8_t>(budget(rng));
    p.settings.PaintingDegree = static_cast<std::uint8_t>(degree(rng));
    return p;
  }
}

std::string Describe(const RandomPuzzle& p) {
  std::string text = "colours " + std::to_string(p.Colors) + "\n rows:";
  for (const std::string& r : p.Rows) text += " [" + r + "]";
  text += "\n cols:";
  for (const std::string& c : p.Cols) text += " [" + c + "]";
  return text;
}

unsigned SeedFromEnvironment() {
  if (const char* text = std::getenv("TESSELLON_SEARCH_SEED")) return unsigned(std::stoul(text));
  return 20240601u;
}

TEST(SearchExhaustive, ReportsEverySolutionExactlyOnce) {
  const unsigned seed = SeedFromEnvironment();
  std::cout << "search seed " << seed << " (set TESSELLON_SEARCH_SEED to replay)\n";
  std::mt19937 rng(seed);
  const int puzzles = 10000;
  const std::size_t limit = 300;
  int searchedNone = 0, searchedOne = 0, searchedMany = 0, deduced = 0, threeColourSearches = 0;
  for (int i = 0; i < puzzles; ++i) {
    const RandomPuzzle p = MakeRandomPuzzle(rng);
    const BruteForce expected(p.Rows, p.Cols, limit);
    if (expected.TooMany()) continue;

    Puzzle puzzle = MakePuzzle(p.Rows, p.Cols, p.Colors);
    SolverFlags flags;
    SearchTestHost host(puzzle);
    const BuildOutcome outcome = RunBuild(puzzle, p.settings, flags, host);
    const std::string where =
        "seed " + std::to_string(seed) + ", puzzle " + std::to_string(i) + ": " + Describe(p);
    ASSERT_TRUE(outcome.Result) << where << "\n" << outcome.Message;

    std::vector<PictureRows> reported = host.Shown;
    if (*outcome.Result == DeductionResult::Solved) {
      reported.push_back(PictureText(puzzle));
      ++deduced;
    }
    const std::set<PictureRows> distinct(reported.begin(), reported.end());
    ASSERT_EQ(distinct.size(), reported.size()) << "a solution reported twice; " << where;
    ASSERT_EQ(distinct, expected.Solutions) << where;

    if (*outcome.Result != DeductionResult::Stalled) continue;
    const std::size_t n = reported.size();
    (n == 0 ? searchedNone : n == 1 ? searchedOne : searchedMany)++;
    if (p.Colors >= 3 && n > 0) ++threeColourSearches;
    EXPECT_EQ(outcome.VariantCount, n) << where;
    EXPECT_EQ(host.Messages.back(), "Больше вариантов нет") << where;
    // The last solution stays on screen; with none, the deduction's picture.
    EXPECT_EQ(PictureText(puzzle), n ? reported.back() : host.AtSearchStart) << where;
    EXPECT_EQ(host.SearchControls, (std::vector<bool>{true, false})) << where;
  }
  std::cout << "searched: " << searchedNone << " without, " << searchedOne << " with one, "
            << searchedMany << " with several solutions (" << threeColourSearches
            << " of three or more colours); deduced alone: " << deduced << "\n";
  EXPECT_GT(searchedNone, 0);
  EXPECT_GT(searchedOne, 0);
  EXPECT_GT(searchedMany, 100);
  EXPECT_GT(threeColourSearches, 100);
}
}  // namespace
