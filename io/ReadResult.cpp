#include "io/ReadResult.h"

TReadError RefuseAtLine(int line, const std::string& what) {
  TReadError e;
  e.Kind = TReadFailure::Refused;
  e.Line = line;
  e.Message = "Строка файла " + std::to_string(line) + ": " + what;
  return e;
}

TReadError Refuse(const std::string& what) {
  TReadError e;
  e.Kind = TReadFailure::Refused;
  e.Message = what;
  return e;
}
