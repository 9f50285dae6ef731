#pragma once
#include <optional>
#include <string>

#include "model/Puzzle.h"
#include "solver/SolverState.h"

// Refuses a record the solver cannot index safely: a count above 127 or a
// clue/picture matrix whose shape does not match the counts.
bool RecordIsWellFormed(const Puzzle& puzzle);

// The first non-empty clue whose colour is 0 or not in the palette, rows
// before columns, as its message; clues are counted among the line's
// non-empty clues from 0. Such a clue has no place in the per-colour lists.
std::optional<std::string> FindBadClueColor(const Puzzle& puzzle);

// Gathers each line's non-zero clues in reading order with their colours and sums.
void CompactClues(SolverState& s);
// The first line without clues, rows first, as its message.
std::optional<std::string> FindEmptyLine(const SolverState& s);
// RowSameColor/ColSameColor: 1 where clue k has the colour of clue k-1.
void FillSameColorFlags(SolverState& s);
// The least number of cells the line's clues occupy: numbers plus the gaps
// that same-coloured neighbours need.
int MinimalLength(const SolverState& s, LineKind kind, int line);
// The first line whose clues cannot fit, rows first, as its message.
std::optional<std::string> FindOverfullLine(const SolverState& s);

// Steps from clue compaction to the initial span lists: compaction, the empty
// line check, same-colour flags, the overfull check, the priority orders, the
// build time and variant count, the working lists. Returns the message of a
// failed check, having created no lists.
std::optional<std::string> PrepareWorkingState(SolverState& s);
