#pragma once

// The lattice the intro's lines are drawn on, for a window of W x H.
struct IntroGrid {
  int cell = 0;   // distance between neighbouring lines
  int nRows = 0;  // horizontal lines, cores on y = (i + 1)·cell - 1
  int nCols = 0;  // vertical lines, cores on x = (j + 1)·cell - 1
};
IntroGrid MakeIntroGrid(int W, int H);

// Whether (x, y) lies on the core of a horizontal or a vertical line.
bool OnLineCore(const IntroGrid& grid, int x, int y);

// The sizes every shape of the intro derives from, so that the figure and
// the emblem scale with the window.
struct IntroFigure {
  int W = 0, H = 0;
  int m = 0;   // min(W, H)
  int cx = 0;  // horizontal centre
  int cy = 0;  // vertical centre
  int t = 0;   // top of the head
  int b = 0;   // soles of the feet
  int d = 0;   // height of the figure
  int n = 0;   // waist: where the body ends and the legs begin
};
IntroFigure MakeIntroFigure(int W, int H);

// The standing figure: body, arms, head, neck and legs.
bool InFigure(const IntroFigure& f, int x, int y);

// Leftmost and rightmost columns a pass over the figure visits.
int FigureLeft(const IntroFigure& f);
int FigureRight(const IntroFigure& f);

// The emblem around the figure that the light flows into at the end.
bool InEmblem(const IntroFigure& f, int x, int y);

// The box the emblem stays in, bounds included.
struct EmblemBox {
  int left, top, right, bottom;
};
EmblemBox EmblemBounds(const IntroFigure& f);
