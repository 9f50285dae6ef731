#pragma once
#include <QRect>
#include <QRgb>
#include <QString>
#include <cstdint>

#include "model/Puzzle.h"
#include "ui/CanvasPixels.h"

class QImage;
class QPainter;

// The drawing rules of the main window's cells, apart from any widget so
// that grids, the solver's direct painting and tests share them. Rectangles
// are cell rectangles without grid lines.

// A picture cell as a full repaint shows it: a colour (or undetermined) is
// filled from the palette; the background gets the black cross with
// zeroCell 0, white with 1, and is left alone otherwise.
void PaintPictureCell(QPainter& painter, const QRect& rect, std::uint8_t value,
                      const Puzzle& puzzle, std::uint8_t zeroCell);

// A picture cell as the solver paints it straight onto the grid: the cross
// over whatever the cell shows for the background with zeroCell 0, nothing
// for the background otherwise, the palette fill for anything else.
void PaintPictureCellDirect(QPainter& painter, const QRect& rect, std::uint8_t value,
                            const Puzzle& puzzle, std::uint8_t zeroCell);

// PaintPictureCellDirect straight into the pixels, without a painter, for
// the many cells of a running build: the same pixels, clipped to the canvas.
// False, with nothing painted, for a fill the painter must draw (the hatch
// of "no colour").
bool PaintPictureCellDirect(CanvasPixels& canvas, const QRect& rect, std::uint8_t value,
                            const Puzzle& puzzle, std::uint8_t zeroCell);

// PaintPictureCell straight into the pixels of a cell that holds the grid's
// background, for a full repaint of many cells: the same pixels, clipped to
// the canvas. False, with nothing painted, for the hatch.
bool PaintPictureCell(CanvasPixels& canvas, const QRect& rect, std::uint8_t value,
                      const Puzzle& puzzle, std::uint8_t zeroCell);

// Two 1-pixel black diagonals, each without its end point.
void DrawBackgroundCross(QPainter& painter, const QRect& rect);

// A clue cell filled with its colour value (black shows as the window
// background, so the black text stays readable), with its text in black at
// the top-left corner, in the clue font for the cell's size.
void PaintClueCell(QPainter& painter, const QRect& rect, RgbColor value, const QString& text);

// The current-colour swatch of the status bar; with colour assignment off it
// takes the bar's own colour and vanishes.
void PaintColorSwatch(QPainter& painter, const QRect& rect, bool colorMode, RgbColor current);

// The mark of a cell where two solutions differ: a red frame inside the
// cell, two pixels wide (one in cells under 12 pixels, where two would hide the fill), over its
// fill.
void PaintDifferingCellFrame(QPainter& painter, const QRect& rect);
