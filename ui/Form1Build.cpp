// Building the picture: the solve command, trace mode and the search's
// Cancel button.
#include "ui/TForm1.h"

void TForm1::N13Click() {}

void TForm1::N22Click() {}

void TForm1::Button1Click() {}
