#pragma once
#include <cstdint>
#include <string>

#include "model/Matrix.h"

// Everything the solver asks of the window that shows it. The main window
// implements it with widgets; the command-line tool and the tests with plain
// code (scripted answers, a fake clock). Texts are UTF-8.
class SolverHost {
 public:
  virtual ~SolverHost() = default;

  // Paints one picture cell straight onto the picture grid's canvas, without
  // the event loop, by the end of the redraw moment (ShowPainting): background
  // with ZeroCell 0 gets the black cross over what the cell shows, background
  // otherwise nothing, any other value (255 included) the cell filled with its
  // palette colour.
  virtual void PaintCellDirect(int row, int col, std::uint8_t value) = 0;
  // Paints every cell of a row (isRow) or of a column with its value in
  // picture, first to last, as PaintCellDirect does cell by cell.
  virtual void PaintLineDirect(bool isRow, int index, const ByteGrid& picture) {
    const int count = isRow ? MatrixCols(picture) : MatrixRows(picture);
    for (int i = 0; i < count; ++i) {
      const int row = isRow ? index : i, col = isRow ? i : index;
      PaintCellDirect(row, col, picture[row][col]);
    }
  }
  // Ends a redraw moment: what PaintCellDirect painted since the last call
  // is to reach the screen. A window may hold it back for a display frame
  // while the build runs on, but shows it before any question, message or
  // full repaint.
  virtual void ShowPainting() {}
  // Asks the picture grid for an ordinary full repaint from the record.
  virtual void RepaintPicture() = 0;
  // Fills every undetermined picture cell with white, straight onto the
  // canvas, and shows it as ShowPainting does.
  virtual void BlankUndetermined() = 0;
  // The same when every cell undetermined now was undetermined at the
  // previous blank: a window that drew nothing since has nothing to change.
  virtual void BlankUndeterminedAgain() { BlankUndetermined(); }
  // Sets the text of a status bar panel; it reaches the screen as painting
  // does (ShowPainting).
  virtual void SetStatusText(int panel, const std::string& text) = 0;
  // A modal OK/Cancel question; true for OK, false for Cancel or a closed box.
  virtual bool Confirm(const std::string& text) = 0;
  // A plain modal message with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // Lets pending window messages be handled (the search calls it once a step).
  virtual void ProcessMessages() = 0;
  // Shows the Cancel button and hides the five top-level menus (true), or the
  // reverse (false); showing also repaints the whole window at once.
  virtual void SetSearchControls(bool searching) = 0;
  // Milliseconds of a monotonic clock.
  virtual std::uint32_t NowMs() = 0;
};
