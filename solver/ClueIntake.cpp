/*
 * Reads the clue texts into the puzzle; the reader's result is truthy on failure, hence the
 * inverted meaning.
 */
#include "solver/ClueIntake.h"

#include "solver/SolverMessages.h"

bool IntakeClueTexts(Puzzle& puzzle, const ClueTextGetter& rowClueText,
                     const ClueTextGetter& colClueText, SolverHost& host) {
  if (!ReadClueTexts(puzzle, rowClueText, colClueText)) return true;
  host.ShowMessage(BadDataMessage());
  return false;
}
