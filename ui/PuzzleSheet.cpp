/*
 * Turns a puzzle into a flat list of coloured cells with pixel positions, then draws that list
 * through a QPainter or writes it as SVG text. The layout step settles every position, fill and
 * number, so neither output needs the puzzle itself. Column clues lie above the picture and row
 * clues to its left; the corner between them gets no cells. Both outputs follow the list's order
 * and share the font size and the choice of white or black digits.
 */
#include "ui/PuzzleSheet.h"

#include <QFont>
#include <QPainter>

#include "ui/ColorPaint.h"

namespace {

// Numbers in white on a dark clue colour, in black otherwise.
bool IsDark(RgbColor c) { return RedOf(c) * 299 + GreenOf(c) * 587 + BlueOf(c) * 114 < 128000; }

// The no-colour marker must not reach the outputs as if it were a real colour.
RgbColor Printable(RgbColor c) { return c == kNoColor ? kWhite : c; }

// Each channel is padded to two digits, so red 255, green 8, blue 0 gives "#ff0800".
QString Hex(RgbColor c) {
  return QStringLiteral("#%1%2%3")
      .arg(RedOf(c), 2, 16, QLatin1Char('0'))
      .arg(GreenOf(c), 2, 16, QLatin1Char('0'))
      .arg(BlueOf(c), 2, 16, QLatin1Char('0'));
}

// Three fifths of the cell in whole pixels, but at least 4: a cell of 20 gives 12, a cell of 5
// would give 3 and gets 4.
int FontPixels(int cellSize) { return std::max(4, cellSize * 3 / 5); }

}  // namespace

PuzzleSheet LayOutSheet(const Puzzle& p, int cellSize, bool withPicture) {
  PuzzleSheet sheet;
  sheet.cellSize = cellSize;
  const int left = p.RowClueDepth, top = p.ColumnClueDepth;
  // Neighbouring cells share a border line, and the extra pixel holds the last one. With 25 cells
  // of 20 the last starts at 480 and its right line falls on 500, so the width is 501.
  sheet.width = (left + p.ColCount) * cellSize + 1;
  sheet.height = (top + p.RowCount) * cellSize + 1;
  auto clue = [&](int col, int row, std::uint8_t number, std::uint8_t colour) {
    SheetCell cell{col * cellSize, row * cellSize, kWhite, QString(), true};
    // Number 0 is an empty clue place: it stays white and without text, and its colour is not
    // looked up.
    if (number != 0) {
      cell.fill = Printable(ShownColor(p, colour));
      cell.text = QString::number(number);
    }
    sheet.cells.push_back(cell);
  };
  // Column clues are indexed by depth first and then column, row clues by row first and then
  // depth.
  for (int k = 0; k < top; ++k)
    for (int c = 0; c < p.ColCount; ++c) clue(left + c, k, p.ColNumbers[k][c], p.ColColors[k][c]);
  for (int r = 0; r < p.RowCount; ++r)
    for (int k = 0; k < left; ++k) clue(k, top + r, p.RowNumbers[r][k], p.RowColors[r][k]);
  for (int r = 0; r < p.RowCount; ++r)
    for (int c = 0; c < p.ColCount; ++c) {
      const std::uint8_t v = p.Picture[r][c];
      // Undetermined cells come out white just like background ones, and without the picture every
      // cell here does.
      const bool painted = withPicture && v != kBackground && v != kUndetermined;
      sheet.cells.push_back({(left + c) * cellSize, (top + r) * cellSize,
                             painted ? Printable(ShownColor(p, v)) : kWhite, QString(), false});
    }
  return sheet;
}

void PaintSheet(QPainter& painter, const PuzzleSheet& sheet) {
  const int s = sheet.cellSize;
  QFont font = painter.font();
  // Sized in pixels rather than points, so the digits grow with the cells when the painter is
  // scaled for a printed page.
  font.setPixelSize(FontPixels(s));
  painter.setFont(font);
  for (const SheetCell& cell : sheet.cells) {
    const QRect rect(cell.x, cell.y, s, s);
    painter.fillRect(rect, ToQColor(cell.fill));
    painter.setPen(cell.clue ? QColor(128, 128, 128) : Qt::black);
    // The outline reaches one pixel past the cell, onto the next cell's first line. Picture cells
    // come after the clues in the list, so their black lines cover the grey ones where the two
    // meet.
    painter.drawRect(rect);
    if (!cell.text.isEmpty()) {
      painter.setPen(IsDark(cell.fill) ? Qt::white : Qt::black);
      painter.drawText(rect, Qt::AlignCenter, cell.text);
    }
  }
}

QString SvgOfSheet(const PuzzleSheet& sheet) {
  const int s = sheet.cellSize;
  QString svg = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                    "viewBox=\"0 0 %1 %2\">\n")
                    .arg(sheet.width)
                    .arg(sheet.height);
  for (const SheetCell& cell : sheet.cells) {
    // Half-pixel offsets put the 1-pixel lines on whole pixels.
    svg +=
        QStringLiteral(
            "<rect x=\"%1.5\" y=\"%2.5\" width=\"%3\" height=\"%3\" fill=\"%4\" "
            "stroke=\"%5\"/>\n")
            .arg(cell.x)
            .arg(cell.y)
            .arg(s)
            .arg(Hex(cell.fill), cell.clue ? QStringLiteral("#808080") : QStringLiteral("#000000"));
    // For a cell of 20 at x 40, y 0 the font is 12, so the text is centred on x 50 with its
    // baseline at 10 + 12 * 0.36 = 14.32.
    if (!cell.text.isEmpty())
      // Every text says its own font: not every renderer inherits it.
      // The baseline sits so that the digits' middle is the cell's.
      svg += QStringLiteral(
                 "<text x=\"%1\" y=\"%2\" font-family=\"DejaVu Sans, sans-serif\" "
                 "font-size=\"%5\" text-anchor=\"middle\" fill=\"%3\">%4</text>\n")
                 .arg(cell.x + s / 2.0)
                 .arg(cell.y + s / 2.0 + FontPixels(s) * 0.36)
                 .arg(IsDark(cell.fill) ? QStringLiteral("#ffffff") : QStringLiteral("#000000"))
                 .arg(cell.text)
                 .arg(FontPixels(s));
  }
  return svg + QStringLiteral("</svg>\n");
}
