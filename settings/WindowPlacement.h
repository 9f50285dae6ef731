#pragma once
#include <QList>
#include <QRect>

#include "settings/SettingsStore.h"

class QWidget;

// The outer frame of a top-level window as the settings keep it.
WindowGeometry OuterGeometryOf(const QWidget& window);

// Places a top-level window so that its outer frame is `g`. The frame's
// thickness is known only once the window is shown, so before that the frame
// counts as zero: call it again after the first show to land exactly.
void ApplyOuterGeometry(QWidget& window, const WindowGeometry& g);

// A stored frame as the screens can show it: one larger than the available
// area of its screen (the one it overlaps most, else the first) is shrunk to
// that area, and one that is shrunk or shows less than half of itself there
// is moved fully onto it. A frame mostly on screen keeps its place, so a
// window the user left half over an edge comes back where it was.
WindowGeometry BroughtOntoScreens(const WindowGeometry& g, const QList<QRect>& available);
