#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Puzzle.h"
#include "solver/SolverHost.h"

// The solver host of the command line: no window, a script for the answers.
// Every trace confirmation is answered OK; "Найти следующий вариант?" is
// answered OK until the wanted number of solutions has been seen, then
// Cancel. The picture the build shows with each such question is kept.
class ScriptedHost : public SolverHost {
 public:
  // maxSolutions 0 means every solution the search can find.
  ScriptedHost(const Puzzle& puzzle, unsigned maxSolutions, bool keepTrace);

  void PaintCellDirect(int, int, std::uint8_t) override {}
  void RepaintPicture() override {}
  void BlankUndetermined() override {}
  void SetStatusText(int, const std::string&) override {}
  bool Confirm(const std::string& text) override;
  void ShowMessage(const std::string&) override {}
  void ProcessMessages() override {}
  void SetSearchControls(bool) override {}
  std::uint32_t NowMs() override;

  // Pictures shown with "Найти следующий вариант?", in order.
  const std::vector<ByteGrid>& Solutions() const { return solutions_; }
  // The search was told to stop at the limit, so it did not run out.
  bool StoppedAtLimit() const { return stoppedAtLimit_; }
  // Texts of the trace confirmations, when kept.
  const std::vector<std::string>& Trace() const { return trace_; }

 private:
  const Puzzle& puzzle_;
  unsigned maxSolutions_;
  bool keepTrace_;
  bool stoppedAtLimit_ = false;
  std::vector<ByteGrid> solutions_;
  std::vector<std::string> trace_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The question the search asks after each solution it shows.
extern const char* const kNextVariantQuestion;
