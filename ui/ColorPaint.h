#pragma once
#include <QColor>
#include <QRect>

#include "model/Colors.h"

class QPainter;

// Puzzle colour values are 0x00BBGGRR; Qt wants red, green and blue apart.
QColor ToQColor(RgbColor value);
RgbColor ToTColor(const QColor& colour);

// The colour the platform uses behind editable content (white in the usual
// scheme); black clue colours are shown on it so that their black numbers
// stay readable.
QColor WindowBackgroundColor();
// The face colour of buttons and bars, into which an unused swatch vanishes.
QColor ButtonFaceColor();

// Fills rect with a palette value. A value without colour is shown as a white
// cell hatched in light grey, so that it differs from every real colour,
// white included.
void FillWithColorValue(QPainter& painter, const QRect& rect, RgbColor value);
