// Building the picture: the solve command, trace mode and the search's
// Cancel button.
#include "solver/Build.h"
#include "solver/ClueIntake.h"
#include "ui/ClueGridText.h"
#include "ui/TForm1.h"

void TForm1::N13Click() {
  // The menus are disabled during the search; a build started inside it
  // would rebuild the working state under the running search.
  if (searching_) return;
  if (!IntakeClueTexts(JP, ClueGridText(*StringGrid1), ClueGridText(*StringGrid2), *this)) return;
  RunBuild(JP, Settings, SolverFlags, *this);
}

void TForm1::N22Click() {
  SolverFlags.TraceMode = true;
  N13Click();
  SolverFlags.TraceMode = false;
}

void TForm1::Button1Click() { SolverFlags.CancelRequested = true; }
