#pragma once
#include <vector>

#include "intro/IntroGeometry.h"
#include "intro/IntroServices.h"
#include "intro/IntroWindow.h"
#include "intro/ShadeCanvas.h"

// The intro's drawing: grid lines growing from the edges, a figure lighting
// up where it crosses them, and light flowing from it into an emblem. It
// draws straight onto the window's surface and blocks until it is done.
class IntroAnimation {
 public:
  // Takes W x H from the window's outer size, as the stage was set up.
  IntroAnimation(IntroWindow& window, IntroServices services);

  // The three phases with their pauses: the whole animation.
  void Play();

  // Phase 1: every line grows from a random edge until all have crossed.
  void GrowLines();
  // Phase 2: the figure brightens where it crosses the lines. Returns the
  // number of passes made.
  int LightFigure();
  // Phase 3: light flows from the figure into the emblem. Returns the
  // number of passes made, the last of which lit nothing.
  int SpreadEmblem();

  // The pieces of phase 1, open so that single lines can be checked.
  // Starts line `line` (horizontal ones first) from the left or top edge
  // (direction 0) or from the right or bottom edge (direction 1); a line
  // already started stays as it is.
  void StartLine(int line, int direction);
  // Moves every started, unfinished line on by one pixel.
  void AdvanceLines();

  const IntroGrid& Grid() const { return grid_; }
  const IntroFigure& Figure() const { return figure_; }
  int Width() const { return W_; }
  int Height() const { return H_; }

 private:
  int RandomBelow(int n) { return n > 0 ? services_.randomBelow(n) : 0; }
  void Sleep(int ms) { services_.sleepMs(ms); }
  void Shuffle(std::vector<int>& order, int last);
  void MakeVisitOrders();

  // Brightness or emblem mark of pixel (x, y), for x = 0 .. W, y = 0 .. H.
  int& Mark(int x, int y) { return marks_[static_cast<size_t>(x) * (H_ + 1) + y]; }
  bool HasMark(int x, int y) const { return x >= 0 && y >= 0 && x <= W_ && y <= H_; }

  bool AdvanceLine(int line);
  bool FigurePass(int pass);
  bool EmblemPass(bool first);
  bool LightAround(int x, int y, bool vertical, bool first);

  IntroWindow& window_;
  IntroServices services_;
  ShadeCanvas canvas_;
  int W_;
  int H_;
  IntroGrid grid_;
  IntroFigure figure_;

  std::vector<int> heads_;  // per line: 0 idle, p > 0 from the near edge, p < 0 from the far one
  int started_ = 0;
  int finished_ = 0;
  std::vector<int> orderX_;  // PX: 0 .. W in random order
  std::vector<int> orderY_;  // PY: 0 .. H in random order
  std::vector<int> marks_;   // F
  std::vector<bool> spent_;  // phase 3: lit pixels whose neighbours are done
};

// The three steps the main window runs. PrepareIntro turns the window into
// a black 550 x 500 stage in the middle of the screen, without menus and
// grids, and returns what RestoreIntro needs to give the window back.
struct IntroSavedState {
  QRect geometry;
  QColor color;
};
IntroSavedState PrepareIntro(IntroWindow& window);
void PlayIntro(IntroWindow& window, const IntroServices& services);
void RestoreIntro(IntroWindow& window, const IntroSavedState& saved);

// Prepare, play and restore in one go.
void RunIntro(IntroWindow& window, const IntroServices& services);
