// Building the picture: the solve command, trace mode and the search's
// Cancel button.
#include "solver/Build.h"
#include "solver/ClueIntake.h"
#include "ui/TForm1.h"
#include "ui/TStringGrid.h"

void TForm1::N13Click() {
  // The menus are disabled during the search; a build started inside it
  // would rebuild the working state under the running search.
  if (searching_) return;
  const auto rowClueText = [this](int col, int row) {
    return StringGrid1->Cell(col, row).toStdString();
  };
  const auto colClueText = [this](int col, int row) {
    return StringGrid2->Cell(col, row).toStdString();
  };
  if (!IntakeClueTexts(JP, rowClueText, colClueText, *this)) return;
  RunBuild(JP, Settings, SolverFlags, *this);
}

void TForm1::N22Click() {
  SolverFlags.TraceMode = true;
  N13Click();
  SolverFlags.TraceMode = false;
}

void TForm1::Button1Click() { SolverFlags.CancelRequested = true; }
