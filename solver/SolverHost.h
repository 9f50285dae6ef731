#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
  // Paints every cell of each row whose flag in rows is set, then of each
  // column whose flag in cols is set, first to last, with its value in
  // picture, as PaintCellDirect does cell by cell. Within one call every
  // cell has one value, and painting a value twice leaves what painting it
  // once leaves, so a window may paint the cells in any order. Between two
  // calls the engine changes the picture only by deciding undetermined
  // cells, unless it follows the change with BlankUndetermined (going back
  // in the search) or RepaintPicture.
  virtual void PaintLinesDirect(const std::vector<std::uint8_t>& rows,
                                const std::vector<std::uint8_t>& cols, const ByteGrid& picture) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      if (rows[r])
        for (int c = 0; c < MatrixCols(picture); ++c) PaintCellDirect(r, c, picture[r][c]);
    for (int c = 0; c < static_cast<int>(cols.size()); ++c)
      if (cols[c])
        for (int r = 0; r < MatrixRows(picture); ++r) PaintCellDirect(r, c, picture[r][c]);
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
