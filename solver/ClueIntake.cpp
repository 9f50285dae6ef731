#include "solver/ClueIntake.h"

#include "solver/SolverMessages.h"

bool IntakeClueTexts(TJP& jp, const TClueTextGetter& rowClueText,
                     const TClueTextGetter& colClueText, TSolverHost& host) {
  if (ReadClueTexts(jp, rowClueText, colClueText, TClueValues::Bytes)) return true;
  host.ShowMessage(BadDataMessage());
  return false;
}
