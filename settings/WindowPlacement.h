#pragma once
#include "settings/SettingsStore.h"

class QWidget;

// The outer frame of a top-level window as the settings keep it.
WindowGeometry OuterGeometryOf(const QWidget& window);

// Places a top-level window so that its outer frame is `g`. The frame's
// thickness is known only once the window is shown, so before that the frame
// counts as zero: call it again after the first show to land exactly.
void ApplyOuterGeometry(QWidget& window, const WindowGeometry& g);
