/*
 * Builds a pugixml tree from a Puzzle and returns it as UTF-8 bytes. Palette indices tie the parts
 * together: names[i] and chars[i] belong to entry i, so the colour declarations, the clue colours
 * and the image agree. Entry 0 is written as backgroundcolor and entry 1 as defaultcolor, the
 * places the reader puts them back into. The goal image is added only when each cell has a
 * character.
 */
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "io/WebpbnXml.h"

namespace {

// Image characters: '.' for the background, then letters, digits and marks
// that need no escaping and mean nothing else in an image line.
std::string ImageChars() {
  // A character's position is its palette index, so each may occur once; that is why the capital
  // letters below skip 'X'. The total is 2 + 26 + 25 + 10 + 21 = 84.
  std::string chars = ".X";
  for (char ch = 'a'; ch <= 'z'; ++ch) chars += ch;
  for (char ch = 'A'; ch <= 'Z'; ++ch)
    if (ch != 'X') chars += ch;
  for (char ch = '0'; ch <= '9'; ++ch) chars += ch;
  chars += "*%@#$+=-~^!?;:,/()_{}";
  return chars;
}

std::string HexOf(RgbColor c) {
  // Six digits and the terminating zero.
  char text[7];
  std::snprintf(text, sizeof text, "%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
  return text;
}

// Readable, distinct names: the first white and black entries keep those
// names, every other entry is named by its index.
std::vector<std::string> ColorNames(const Puzzle& p) {
  std::vector<std::string> names;
  bool white = false, black = false;
  for (int i = 0; i < p.ColorCount; ++i) {
    // Drops the top byte, so it cannot keep an entry from matching white or black. Entries white,
    // black, white get the names white, black and color2.
    const RgbColor c = p.Palette[i] & 0xFFFFFF;
    if (c == kWhite && !white) {
      names.push_back("white");
      white = true;
    } else if (c == kBlack && !black) {
      names.push_back("black");
      black = true;
    } else {
      names.push_back("color" + std::to_string(i));
    }
  }
  return names;
}

void WriteLines(pugi::xml_node puzzle, const char* type, int lines, int clues,
                const std::vector<std::string>& names, const Puzzle& p, bool rows) {
  pugi::xml_node node = puzzle.append_child("clues");
  node.append_attribute("type") = type;
  for (int l = 0; l < lines; ++l) {
    pugi::xml_node line = node.append_child("line");
    for (int k = 0; k < clues; ++k) {
      // Row grids are indexed line first, column grids clue first, so the indices swap for
      // columns.
      const std::uint8_t number = rows ? p.RowNumbers[l][k] : p.ColNumbers[k][l];
      const std::uint8_t color = rows ? p.RowColors[l][k] : p.ColColors[k][l];
      // Empty cells are left out, so the file does not keep their place; a line with no clues
      // still gets its <line>, which holds the line count.
      if (number == 0) continue;
      pugi::xml_node count = line.append_child("count");
      // Colour 1 is the defaultcolor and needs no attribute. The size test keeps names[color] in
      // range.
      if (color != 1 && color < names.size())
        count.append_attribute("color") = names[color].c_str();
      count.text().set(static_cast<unsigned>(number));
    }
  }
}

// A value at or above ColorCount is no colour, and one at or above charCount has no character.
// Either one rules out the whole image, so chars[v] below needs no check of its own.
bool PictureIsComplete(const Puzzle& p, size_t charCount) {
  for (const ByteRow& row : p.Picture)
    for (std::uint8_t v : row)
      if (v >= p.ColorCount || v >= charCount) return false;
  return true;
}

}  // namespace

Bytes WriteWebpbnXml(const Puzzle& p) {
  const std::vector<std::string> names = ColorNames(p);
  const std::string chars = ImageChars();
  pugi::xml_document doc;
  pugi::xml_node set = doc.append_child("puzzleset");
  pugi::xml_node puzzle = set.append_child("puzzle");
  puzzle.append_attribute("type") = "grid";
  // Reads names[0], so the puzzle must have at least one colour.
  puzzle.append_attribute("backgroundcolor") = names[0].c_str();
  if (p.ColorCount > 1) puzzle.append_attribute("defaultcolor") = names[1].c_str();
  for (int i = 0; i < p.ColorCount; ++i) {
    pugi::xml_node color = puzzle.append_child("color");
    color.append_attribute("name") = names[i].c_str();
    // Entries from 84 on are declared without a character and can still be used by clues.
    if (size_t(i) < chars.size()) color.append_attribute("char") = std::string(1, chars[i]).c_str();
    color.text().set(HexOf(p.Palette[i]).c_str());
  }
  WriteLines(puzzle, "columns", p.ColCount, p.ColumnClueDepth, names, p, false);
  WriteLines(puzzle, "rows", p.RowCount, p.RowClueDepth, names, p, true);
  if (PictureIsComplete(p, chars.size())) {
    std::string image = "\n";
    for (const ByteRow& row : p.Picture) {
      image += '|';
      for (std::uint8_t v : row) image += chars[v];
      image += "|\n";
    }
    pugi::xml_node solution = puzzle.append_child("solution");
    solution.append_attribute("type") = "goal";
    solution.append_child("image").text().set(image.c_str());
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  const std::string text = out.str();
  return Bytes(text.begin(), text.end());
}
