#pragma once
#include "ui/dialogs/ModalDialog.h"

class QKeyEvent;
class QPainter;
class QPushButton;
class QRect;
class MainWindow;
class StringGrid;

// "Палитра": the palette as a grid of 8 colour cells a row; cell (c, r)
// stands for colour index r * 8 + c, the top-left one for the background.
// With colour assignment off it edits the palette (a click asks for a new
// colour); with it on it is the picker of the current colour, without
// buttons, and a click on a colour closes it.
class PaletteDialog : public ModalDialog {
  Q_OBJECT
 public:
  explicit PaletteDialog(MainWindow& mainWindow);

  // Shapes the grid and the window for the number of colours and shows or
  // hides the buttons for the mode.
  void FillControls() override;
  void DrawPaletteCell(QPainter& painter, int col, int row, const QRect& rect);
  // Acts on the cell and refuses the selection, so that no cell ever shows
  // as selected.
  bool SelectPaletteCell(int col, int row);

  StringGrid* paletteGrid;
  QPushButton* okButton;
  QPushButton* cancelButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void EditPaletteEntry(int index);
  void KeepButtonsAtBottom();

  MainWindow& mainWindow_;
};
