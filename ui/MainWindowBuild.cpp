// Building the picture: the solve command, trace mode and the search's
// Cancel button.
#include "solver/Build.h"
#include "solver/ClueIntake.h"
#include "solver/fastbuild/FastBuild.h"
#include "ui/ClueGridText.h"
#include "ui/EditHistory.h"
#include "ui/MainWindow.h"

void MainWindow::build() {
  // The menus are disabled during the search; a build started inside it
  // would rebuild the working state under the running search.
  if (searching_) return;
  DropCheckResult();
  // Not an edit of the clues, but a step of its own, so that an undo right
  // after it gives back the picture from before it.
  history->Edit(QStringLiteral("Построить"), [this] {
    if (!IntakeClueTexts(puzzle, ClueGridText(*rowClueGrid), ClueGridText(*columnClueGrid), *this))
      return;
    if (settings.BuildMethod == kFastBuildMethod)
      RunFastBuild(puzzle, solverFlags, *this);
    else
      RunBuild(puzzle, settings, solverFlags, *this);
  });
}

void MainWindow::buildWithTrace() {
  // The fast engine has no lines to show one by one.
  if (settings.BuildMethod == kFastBuildMethod) return;
  solverFlags.TraceMode = true;
  build();
  solverFlags.TraceMode = false;
}

void MainWindow::OfferTraceForMethod() {
  traceAction->setEnabled(settings.BuildMethod != kFastBuildMethod);
}

void MainWindow::cancelSearch() { solverFlags.CancelRequested = true; }
