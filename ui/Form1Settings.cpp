// The settings dialog, the intro switch, and the stored settings read when
// the window is created and written when it closes.
#include "ui/TForm1.h"

void TForm1::N19Click() {}

void TForm1::N25Click() {}

bool TForm1::LoadSettingsOnCreate() {
  JP.RowCount = kDefaultRowCount;
  JP.ColCount = kDefaultColCount;
  JP.DRowCount = kDefaultDRowCount;
  JP.DColCount = kDefaultDColCount;
  return true;
}

void TForm1::StoreSettingsOnClose() {}
