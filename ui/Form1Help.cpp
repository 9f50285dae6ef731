// The about box and the intro played at the first activation.
#include "ui/TForm1.h"

void TForm1::N21Click() {}

void TForm1::FormActivate() {}
