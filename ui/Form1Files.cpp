// Opening and saving puzzle files.
#include "ui/TForm1.h"

void TForm1::N4Click() {}

void TForm1::N6Click() {}
