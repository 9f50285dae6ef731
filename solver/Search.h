#pragma once
#include <cstdint>
#include <memory>

#include "solver/SearchCandidates.h"
#include "solver/SolverState.h"

// One guess of the search, newest first. The state saved on the stack just
// before the guess was first applied belongs to it: the search returns there
// when the guess fails.
struct Guess {
  std::uint8_t Row = 0;
  std::uint8_t Col = 0;
  std::uint8_t Color = 0;  // the colour being tried
  std::unique_ptr<Guess> Next;
};

// What one search works with besides the solver state. Depth counts the
// saved states and always equals the number of guess records.
struct Search {
  explicit Search(SolverState& state) : S(state) {}
  ~Search();
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;

  SolverState& S;
  SearchCandidates Work;
  std::unique_ptr<Guess> GuessTop;
  std::int32_t Depth = 0;
  ByteGrid SavedPicture;  // shown when the search ends
  bool KeepSaved = true;  // put SavedPicture back at the end
  bool Rebuild = false;   // the next candidate update starts from BaseCandidates
  bool Going = false;     // take another step
  // A state was blanked and is still on the stack: the next return, to it or
  // to a state pushed over it, leaves no cell undetermined that it did not.
  bool BlankedStateHeld = false;
};

// Puts a new guess of colour 0 at the cell on top of the guess list.
void PushGuess(Search& search, CandidateCell cell);
// Drops every guess record and saved state left; Depth ends at 0.
void ReleaseGuesses(Search& search);
// SavedPicture := the picture.
void SavePicture(Search& search);
// Goes back to the state before the top guess and puts the next colour in
// place: the next one its span lists still allow, going back to older
// guesses when a cell has none left. False when everything has been tried.
bool NextAlternative(Search& search);

// Looks for the solutions of a puzzle the deduction left Stalled, by depth-
// first guessing on the working state; returns when the search is over. The
// build command shows "Больше вариантов нет" afterwards.
void SearchVariants(SolverState& s);
