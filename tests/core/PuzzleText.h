#pragma once
// Puzzles and pictures written as text for tests.
//   Clues of a line: "3 2" (colour 1) or "2/1 3/2" (number/colour); "" for none.
//   Grid rows: "#" colour 1, digits that colour, "." background, "?" undetermined.
#include <string>
#include <utility>
#include <vector>

#include "model/Puzzle.h"

struct ClueText {
  int Number;
  int Color;
};

std::vector<ClueText> ParseClueLine(const std::string& text);

// A puzzle with the given clues (rows right-aligned, columns bottom-aligned
// in clue grids just large enough), ColorCount `colors`, picture all 255.
Puzzle MakePuzzle(const std::vector<std::string>& rowClues,
                  const std::vector<std::string>& colClues, int colors = 2);

std::vector<std::string> PictureText(const Puzzle& puzzle);
void SetPicture(Puzzle& puzzle, const std::vector<std::string>& rows);

// Clues of a finished picture in the same notation ("2/1 3/2", colour given
// always), computed independently of the solver: maximal runs of one colour.
std::string CluesOfLine(const std::vector<int>& cells);
std::vector<std::string> RowCluesOf(const std::vector<std::string>& picture);
std::vector<std::string> ColCluesOf(const std::vector<std::string>& picture);
// The row and column clues of a picture of colour indices (0 background).
std::pair<std::vector<std::string>, std::vector<std::string>> CluesOfPicture(
    const std::vector<std::vector<int>>& picture);
// Normalises "3 2" to "3/1 2/1" so clue lines compare as text.
std::string NormalisedClues(const std::string& text);
