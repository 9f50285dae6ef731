#include "solver/BuildTime.h"

#include "solver/SolverMessages.h"

void ShowBuildTime(SolverState& s, std::uint32_t startMs) {
  // Unsigned subtraction stays right across a wrap of the 32-bit clock.
  s.BuildTime.Ms += s.Host.NowMs() - startMs;
  s.Host.SetStatusText(0, BuildTimeText(s.BuildTime.Ms));
}
