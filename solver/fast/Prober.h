#pragma once
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "solver/fast/Propagator.h"

// Probing: each colour an undetermined cell may take is tried in turn and
// propagated. A colour that leads to a contradiction is removed from the
// cell; what every surviving colour agrees on (the union, per cell, of what
// each trial left) is kept. Run repeats until a whole round changes nothing,
// or until probing has spent kIdleLinesPerCell line solutions per cell
// without narrowing anything: then the search, which is complete anyway,
// takes over (on random pictures with many solutions and on checkerboards
// probing rarely gains anything, and a round costs a propagation per cell).
class Prober {
 public:
  enum class Outcome { Done, Contradiction, Stopped };

  // The cell a search should guess next, and the colour to try first.
  struct Choice {
    int Cell = 0;
    ColorSet First = 0;
  };

  static constexpr std::uint64_t kIdleLinesPerCell = 5;

  // How a round rates a cell from what its surviving trials narrowed: by
  // their mean, or by the product of one more than each (a cell whose
  // every colour decides much, so that the search shrinks whichever way
  // the guess goes; on large, sparse two-colour pictures a guess that only
  // one colour makes telling leads far more often into a dead end).
  enum class Score { MeanNarrowing, NarrowingProduct };

  Prober(GridState& grid, Propagator& propagator);
  Outcome Run();
  // One round over the open cells at a node of a search: narrows what the
  // trials prove and chooses the cell whose surviving trials narrowed the
  // most cells on average (it decides the most whichever colour is
  // guessed), its most narrowing colour first. A trial that decides every cell ends
  // the round at once and is chosen. Choice.Cell is CellCount() when every
  // cell is decided. Ends early, with the best choice so far, once the
  // propagator has solved lineLimit lines in all. onlyNextToDecided: probes
  // only the open cells on the border or beside a decided cell, a round a
  // fraction of the cost whose choice grows the decided part outwards.
  // Leaves the recording of narrowings as it found it. jitter, when given,
  // raises each cell's score by a random part of up to kJitter of it, so
  // that searches restarted with it take different paths through cells of
  // nearly equal promise.
  Outcome ProbeRound(Choice& choice, std::uint64_t lineLimit, bool onlyNextToDecided,
                     std::mt19937* jitter = nullptr, Score score = Score::MeanNarrowing);
  static constexpr double kJitter = 0.6;
  // Trials run (a cell whose trials are recalled runs none).
  std::uint64_t Probes() const { return probes_; }

 private:
  // What the surviving trials of one cell did.
  struct Trials {
    std::size_t Narrowings = 0;   // in all
    double NarrowingProduct = 1;  // of one more than each trial's
    std::size_t Survivors = 0;
    std::size_t MostNarrowings = 0;
    ColorSet MostNarrowing = 0;  // the colour whose trial narrowed the most
    ColorSet Completing = 0;     // a colour whose trial decided every cell
    // The most cells a trial decided, and the last colour whose trial did:
    // whether it decided every cell depends on the cells it did not touch.
    std::size_t MostDecided = 0;
    ColorSet MostDeciding = 0;
  };
  // Probes one cell; sets changed when the grid was narrowed.
  Outcome ProbeCell(int cell, bool& changed, Trials& trials);
  // The trials of a cell that narrowed nothing, kept with the lines they
  // solved and those lines' hashes: propagation depends on nothing else, so
  // while every one of those lines is as it was, probing the cell again
  // would do the same. Probing at each node of a search re-probes mostly
  // cells far from the last guess, whose lines it did not touch.
  struct Remembered {
    bool Valid = false;
    Trials Result;
    std::vector<std::pair<int, std::uint64_t>> Lines;  // line id, hash
  };
  bool Recall(int cell, Trials& trials) const;
  void Remember(int cell, const Trials& trials);
  bool NextToDecided(int cell) const;
  // Adds what the trial since the mark left to the per-cell unions.
  void Accumulate(std::size_t mark);

  GridState& grid_;
  Propagator& propagator_;
  std::uint64_t probes_ = 0;
  // Per cell: the union of what the surviving trials left, the number of
  // trials that narrowed it, and the trial that last counted it.
  std::vector<ColorSet> union_;
  std::vector<int> narrowedIn_;
  std::vector<std::uint32_t> seenInTrial_;
  std::vector<int> touched_;
  std::uint32_t trial_ = 0;
  // Only the cells probed have a place: a solve may probe few of many.
  std::vector<int> rememberedAt_;  // per cell, its place in remembered_ or -1
  std::vector<Remembered> remembered_;
  std::vector<int> solvedLines_;         // by the trials of the cell being probed
  std::vector<std::uint32_t> lineSeen_;  // per line, the cell probe that listed it
  std::uint32_t cellProbe_ = 0;
};
