#pragma once
#include "ui/dialogs/TModalDialog.h"

class QKeyEvent;
class QPainter;
class QPushButton;
class QRect;
class TForm1;
class TStringGrid;

// "Палитра": the palette as a grid of 8 colour cells a row; cell (c, r)
// stands for colour index r * 8 + c, the top-left one for the background.
// With colour assignment off it edits the palette (a click asks for a new
// colour); with it on it is the picker of the current colour, without
// buttons, and a click on a colour closes it.
class TForm5 : public TModalDialog {
  Q_OBJECT
 public:
  explicit TForm5(TForm1& form1);

  // Shapes the grid and the window for the number of colours and shows or
  // hides the buttons for the mode.
  void FormShow() override;
  void StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  // Acts on the cell and refuses the selection, so that no cell ever shows
  // as selected.
  bool StringGrid1SelectCell(int col, int row);

  TStringGrid* StringGrid1;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void EditPaletteEntry(int index);
  void KeepButtonsAtBottom();

  TForm1& form1_;
};
