#pragma once
#include <cstdint>
#include <string>

#include "cli/SolveFile.h"

// One picture cell as a character: '.' background, '1'-'9' then 'a'-'z'
// then 'A'-'Z' for colours 1..61, '#' beyond, '?' undetermined.
char CellChar(std::uint8_t value);

// The report of one file for people: labelled lines, then each solution
// (or the picture left when there is none) one text line per row.
std::string TextReport(const SolveReport& report);

// The report of one file as one line of JSON, without the line break.
std::string JsonReport(const SolveReport& report, bool withTrace);

// A JSON string literal of text: quotes, backslashes and control characters
// escaped, valid UTF-8 passed through, each invalid byte as U+FFFD.
std::string JsonString(const std::string& text);
