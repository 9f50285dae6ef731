/*
 * Builds the errors for files that were read but break the format, with or without a line number.
 */
#include "io/ReadResult.h"

ReadError RefuseAtLine(int line, const std::string& what) {
  ReadError e;
  e.Kind = ReadFailure::Refused;
  e.Line = line;
  e.Message = "Строка файла " + std::to_string(line) + ": " + what;
  return e;
}

ReadError Refuse(const std::string& what) {
  ReadError e;
  e.Kind = ReadFailure::Refused;
  e.Message = what;
  return e;
}
