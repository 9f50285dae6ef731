#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "model/Puzzle.h"
#include "solver/SolverHost.h"

// Receives what a build produces, while it runs: nothing is kept on the
// way, so a search through millions of solutions needs no more memory than
// the engine's own state.
class SolveListener {
 public:
  virtual ~SolveListener() = default;
  // The text of a trace confirmation ("Строка 3").
  virtual void OnTrace(const std::string& text) = 0;
  // A solution, numbered from 1, as the window would show it.
  virtual void OnSolution(std::uint64_t number, const ByteGrid& picture) = 0;
};

// The solver host of the command line: no window, a script for the answers.
// Every trace confirmation is answered OK; "Найти следующий вариант?" is
// answered OK until the wanted number of solutions has been seen, then
// Cancel. Trace texts and solutions go to the listener as they come.
class ScriptedHost : public SolverHost {
 public:
  // maxSolutions 0 means every solution the search can find.
  ScriptedHost(const Puzzle& puzzle, std::uint64_t maxSolutions, SolveListener& listener);

  void PaintCellDirect(int, int, std::uint8_t) override {}
  void RepaintPicture() override {}
  void BlankUndetermined() override {}
  void SetStatusText(int, const std::string&) override {}
  bool Confirm(const std::string& text) override;
  void ShowMessage(const std::string&) override {}
  void ProcessMessages() override {}
  void SetSearchControls(bool) override {}
  std::uint32_t NowMs() override;

  // Pictures shown with "Найти следующий вариант?".
  std::uint64_t SolutionCount() const { return solutions_; }
  // The search was told to stop at the limit, so it did not run out.
  bool StoppedAtLimit() const { return stoppedAtLimit_; }

 private:
  const Puzzle& puzzle_;
  std::uint64_t maxSolutions_;
  SolveListener& listener_;
  bool stoppedAtLimit_ = false;
  std::uint64_t solutions_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
