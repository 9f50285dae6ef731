#pragma once
#include <string>

// The texts the build shows, one function per message so every caller spells
// them the same way. Numbers are 0-based indices as stored.
std::string BadDataMessage();
// The same, naming the clue cell: line and cell as ClueTextFault numbers them.
std::string BadClueTextMessage(bool isRow, int line, int cell);
std::string BadClueColorMessage(bool isRow, int line, int clue);
std::string EmptyLineMessage(bool isRow, int line);
std::string OverfullLineMessage(bool isRow, int line);
std::string ConflictMessage(bool isRow, int line, int clue);
std::string TraceLineMessage(bool isRow, int line);
std::string BuildTimeText(unsigned long ms);
std::string VariantCountText(unsigned count);
std::string SolvedMessage();
std::string AbortedMessage();
std::string NoMoreVariantsMessage();
std::string NextVariantQuestion();
