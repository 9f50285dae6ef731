#pragma once
#include <QString>

// The program's name as users see it: the main window's caption (after a
// file name once one is open) and the caption of its message boxes.
inline QString AppTitle() { return QStringLiteral("Тесселлон"); }
