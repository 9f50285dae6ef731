/*
 * Composes the Russian texts shown to the user from fixed phrases, a line word and decimal
 * numbers. The functions keep no state and pass every index through unchanged, so the first row is
 * shown as 0.
 */
#include "solver/SolverMessages.h"

namespace {
// The trailing space lets callers append the number directly; lower case fits because the word
// follows a colon in each text that uses it.
std::string LineWord(bool isRow) { return isRow ? "строка " : "столбец "; }
}  // namespace

std::string BadDataMessage() { return "Некорректные данные"; }

// Row 2, cell 0 gives "Некорректные данные: строка 2, клетка 0".
std::string BadClueTextMessage(bool isRow, int line, int cell) {
  return BadDataMessage() + ": " + LineWord(isRow) + std::to_string(line) + ", клетка " +
         std::to_string(cell);
}

std::string BadClueColorMessage(bool isRow, int line, int clue) {
  return "Недопустимый цвет: " + LineWord(isRow) + std::to_string(line) + ", отрезок " +
         std::to_string(clue);
}

// The "o" of "Пустo" is a Latin letter; the message has always been spelt so.
std::string EmptyLineMessage(bool isRow, int line) {
  return "Пустo: " + LineWord(isRow) + std::to_string(line);
}

std::string OverfullLineMessage(bool isRow, int line) {
  return "Много: " + LineWord(isRow) + std::to_string(line);
}

std::string ConflictMessage(bool isRow, int line, int clue) {
  return "Некорректное условие: " + LineWord(isRow) + std::to_string(line) + ", отрезок " +
         std::to_string(clue);
}

std::string TraceLineMessage(bool isRow, int line) {
  // The parentheses are needed: + binds tighter than ?:, so without them a row's text would lose
  // its number.
  return (isRow ? "Строка " : "Столбец ") + std::to_string(line);
}

std::string BuildTimeText(unsigned long ms) { return "Время: " + std::to_string(ms) + " мсек"; }

std::string VariantCountText(unsigned count) {
  return "Найдено вариантов: " + std::to_string(count);
}

std::string SolvedMessage() { return "Конец"; }
std::string AbortedMessage() { return "Построение прервано пользователем"; }
std::string NoMoreVariantsMessage() { return "Больше вариантов нет"; }
std::string NextVariantQuestion() { return "Найти следующий вариант?"; }
