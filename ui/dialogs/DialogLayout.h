#pragma once
#include <QList>
#include <QWidget>

// Layout helpers shared by the editing dialogs, whose controls sit at fixed,
// designed places.

// Puts a control at its designed place under the name tests look it up by.
template <typename W>
W* Place(W* w, const char* name, int left, int top, int width, int height) {
  w->setObjectName(QLatin1String(name));
  w->setGeometry(left, top, width, height);
  return w;
}

// The designed places suit a small (11-pixel) font. Desktop fonts are often
// larger or wider, so the dialog's font shrinks until every caption fits its
// place rather than being cut off.
void FitFontToPlaces(QWidget* dialog, const QList<QWidget*>& captioned);

// Centres a window over its parent's window, frame included.
void CentreOverParent(QWidget* dialog);

// The designed window frame: 4-pixel borders and a 26-pixel caption. Where
// a window's outer size is designed, its client size is that less these.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 34;
