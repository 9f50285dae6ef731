// Building the picture: the solve command, trace mode and the search's
// Cancel button.
#include "solver/Build.h"
#include "solver/ClueIntake.h"
#include "ui/ClueGridText.h"
#include "ui/MainWindow.h"

void MainWindow::build() {
  // The menus are disabled during the search; a build started inside it
  // would rebuild the working state under the running search.
  if (searching_) return;
  if (!IntakeClueTexts(puzzle, ClueGridText(*rowClueGrid), ClueGridText(*columnClueGrid), *this))
    return;
  RunBuild(puzzle, settings, solverFlags, *this);
}

void MainWindow::buildWithTrace() {
  solverFlags.TraceMode = true;
  build();
  solverFlags.TraceMode = false;
}

void MainWindow::cancelSearch() { solverFlags.CancelRequested = true; }
