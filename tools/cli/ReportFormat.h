#pragma once
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "cli/SolveFile.h"

// One picture cell as a character: '.' background, '1'-'9' then 'a'-'z'
// then 'A'-'Z' for colours 1..61, '#' beyond, '?' undetermined.
char CellChar(std::uint8_t value);

// Writes the report of each file while its build runs: Begin, then the
// listener's calls as they come, then End with what the build came to.
class ReportWriter : public SolveListener {
 public:
  virtual void Begin(const std::string& file) = 0;
  virtual void End(const SolveReport& report) = 0;
};

// For people: "file:", each trace text and each solution the moment it
// comes ("solution N:" and one text line per row), then the labelled
// totals, the settings used, and the picture left when there was no
// solution. countOnly leaves the solutions out.
class TextReportWriter : public ReportWriter {
 public:
  TextReportWriter(std::ostream& out, const SolveOptions& options, bool countOnly);
  void Begin(const std::string& file) override;
  void OnTrace(const std::string& text) override;
  void OnSolution(std::uint64_t number, const ByteGrid& picture) override;
  void End(const SolveReport& report) override;

 private:
  std::ostream& out_;
  const SolveOptions& options_;
  bool countOnly_;
  int files_ = 0;
};

// One JSON object per file, one line each. The "solutions" array (or, with
// the trace, the "trace" array) is written as the build goes; with the
// trace the solutions wait in a temporary file until the trace is closed.
// countOnly leaves "solutions" out; "solution_count" is always there.
class JsonReportWriter : public ReportWriter {
 public:
  JsonReportWriter(std::ostream& out, const SolveOptions& options, bool countOnly);
  ~JsonReportWriter() override;
  void Begin(const std::string& file) override;
  void OnTrace(const std::string& text) override;
  void OnSolution(std::uint64_t number, const ByteGrid& picture) override;
  void End(const SolveReport& report) override;

 private:
  std::ostream& out_;
  const SolveOptions& options_;
  bool countOnly_;
  bool firstInArray_ = true;
  std::FILE* spool_ = nullptr;
  bool spoolFailed_ = false;   // no temporary file, or it could not take more
  std::string spoolFallback_;  // the solutions that found no room there
};

// A JSON string literal of text: quotes, backslashes and control characters
// escaped, valid UTF-8 passed through, each invalid byte as U+FFFD.
std::string JsonString(const std::string& text);
