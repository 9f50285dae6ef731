#pragma once
#include <QFont>
#include <QString>

// The font clue numbers are drawn in follows the cell size: from 12-pixel
// cells on three digits fit, in smaller cells two. A longer text gets a
// smaller font, as large as lets it fit the cell; a text that fits at no
// size keeps the digits that fit whole and loses the rest, so that no digit
// is ever cut in the middle.

// The font for the texts of a cell width x height pixels.
QFont ClueFontForCell(int width, int height);

// How one clue text is drawn in a cell: the leading part of the text that
// fits (empty when not even one character does), in font, moved left by
// inkShift so that its ink starts at the cell's left edge.
struct ClueTextLayout {
  QFont font;
  QString shown;
  int inkShift = 0;
};
ClueTextLayout LayOutClueText(int width, int height, const QString& text);
