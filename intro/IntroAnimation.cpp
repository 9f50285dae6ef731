#include "intro/IntroAnimation.h"

#include "intro/IntroShades.h"

namespace {
constexpr std::uint32_t kBlackPixel = 0;
constexpr int kFigureStart = 15;   // brightness the figure starts from
constexpr int kSideDrop = 12;      // a side pixel of the figure falls this far below it
constexpr int kGlowPass = 15;      // the pass in which black pixels beside the sides glow
constexpr int kGlowTrigger = 17;   // shade of a side pixel that makes its neighbours glow
constexpr int kLitSideShade = 35;  // sides of a line the light runs along
constexpr int kEmblemPassPauseMs = 40;
}  // namespace

IntroAnimation::IntroAnimation(IntroWindow& window, IntroServices services)
    : window_(window),
      services_(std::move(services)),
      canvas_(window.IntroCanvas()),
      W_(window.OuterGeometry().width()),
      H_(window.OuterGeometry().height()),
      grid_(MakeIntroGrid(W_, H_)),
      figure_(MakeIntroFigure(W_, H_)),
      heads_(static_cast<size_t>(grid_.nRows + grid_.nCols), 0) {}

void IntroAnimation::Play() {
  if (grid_.cell <= 0) return;  // a window too small to hold a single line
  GrowLines();
  Sleep(300);
  LightFigure();
  SpreadEmblem();
  Sleep(1000);
}

// ---- Phase 1 ---------------------------------------------------------------

void IntroAnimation::GrowLines() {
  const int lines = grid_.nRows + grid_.nCols;
  if (lines == 0) return;
  while (started_ < lines || finished_ < started_) {
    const int line = RandomBelow(lines);
    const int direction = RandomBelow(2);
    StartLine(line, direction);
    const int steps = RandomBelow(2 * (lines - finished_));
    for (int s = 0; s <= steps; ++s) {
      if (s % 10 == 3) Sleep(2);
      AdvanceLines();
      window_.RepaintNow();
    }
  }
}

void IntroAnimation::StartLine(int line, int direction) {
  if (line < 0 || line >= static_cast<int>(heads_.size()) || heads_[line] != 0) return;
  ++started_;
  heads_[line] = direction == 0 ? 1 : -1;
  const bool horizontal = line < grid_.nRows;
  const int core =
      horizontal ? (line + 1) * grid_.cell - 1 : (line - grid_.nRows + 1) * grid_.cell - 1;
  const int length = horizontal ? W_ : H_;
  const int edge = direction == 0 ? 0 : length;
  const int inward = direction == 0 ? 1 : length - 1;
  // Along the line, across it: mapped to x, y by the line's direction.
  auto put = [&](int along, int across, int shade) {
    if (horizontal)
      canvas_.SetShade(along, across, shade);
    else
      canvas_.SetShade(across, along, shade);
  };
  put(edge, core, kCoreShade);
  put(inward, core, kCoreShade);
  put(edge, core + 1, kSideShade);
  put(edge, core - 1, kSideShade);
}

void IntroAnimation::AdvanceLines() {
  // Horizontal lines come first in the numbering, so one loop keeps the order.
  for (int line = 0; line < static_cast<int>(heads_.size()); ++line)
    if (AdvanceLine(line)) ++finished_;
}

// Returns whether the line reached the far edge with this step.
bool IntroAnimation::AdvanceLine(int line) {
  const bool horizontal = line < grid_.nRows;
  const int core =
      horizontal ? (line + 1) * grid_.cell - 1 : (line - grid_.nRows + 1) * grid_.cell - 1;
  const int length = horizontal ? W_ : H_;
  int& p = heads_[line];
  int head;   // where the new core pixel goes
  int trail;  // where the side pixels go, one behind the head
  if (0 < p && p < length) {
    ++p;
    head = p;
    trail = p - 1;
  } else if (-length < p && p < 0) {
    --p;
    head = length + p;
    trail = length + p + 1;
  } else {
    return false;  // idle or already across
  }
  auto at = [&](int along, int across, auto&& action) {
    return horizontal ? action(along, across) : action(across, along);
  };
  at(head, core, [&](int x, int y) {
    canvas_.SetShade(x, y, kCoreShade);
    return 0;
  });
  // The sides stay off the core of a line this one crosses, so crossings
  // keep the core colour.
  const bool crossing =
      at(trail, core + 1, [&](int x, int y) { return canvas_.IsShade(x, y, kCoreShade); });
  if (!crossing) {
    at(trail, core + 1, [&](int x, int y) {
      canvas_.SetShade(x, y, kSideShade);
      return 0;
    });
    at(trail, core - 1, [&](int x, int y) {
      canvas_.SetShade(x, y, kSideShade);
      return 0;
    });
  }
  return p == length || p == -length;
}

// ---- Phase 2 ---------------------------------------------------------------

void IntroAnimation::Shuffle(std::vector<int>& order, int last) {
  order.resize(static_cast<size_t>(last) + 1);
  for (int i = 0; i <= last; ++i) order[i] = i;
  for (int i = last; i > 0; --i) std::swap(order[i], order[RandomBelow(i + 1)]);
}

void IntroAnimation::MakeVisitOrders() {
  Shuffle(orderX_, W_);
  Shuffle(orderY_, H_);
}

int IntroAnimation::LightFigure() {
  MakeVisitOrders();
  marks_.assign(static_cast<size_t>(W_ + 1) * (H_ + 1), 0);
  for (int x = 0; x <= W_; ++x)
    for (int y = 0; y <= H_; ++y)
      if (InFigure(figure_, x, y)) Mark(x, y) = kFigureStart;
  int pass = 0;
  for (;; ++pass) {
    const bool more = FigurePass(pass);
    window_.RepaintNow();
    if (!more) return pass + 1;
  }
}

// One pass over the figure's box in random order. Returns whether another
// pass is due: something changed and the brightest shade was not reached.
bool IntroAnimation::FigurePass(int pass) {
  const IntroFigure& f = figure_;
  const int left = FigureLeft(f) - 1, right = FigureRight(f) + 1;
  const int top = f.t - 2, bottom = f.b + 2;
  bool changed = false;
  bool done = false;
  for (int x : orderX_) {
    if (x < left || x > right) continue;
    for (int y : orderY_) {
      if (y < top || y > bottom || !HasMark(x, y)) continue;
      int& level = Mark(x, y);
      const std::uint32_t colour = canvas_.Read(x, y);
      if (0 < level && level <= kBrightestShade && colour != kBlackPixel &&
          colour != IntroShade(kSideShade)) {
        canvas_.SetShade(x, y, level);
        if (++level == kBrightestShade + 1) done = true;
        changed = true;
      }
      // A side pixel of a line restarts low and brightens on its own.
      if (0 < level && level <= kBrightestShade - 2 && canvas_.IsShade(x, y, kSideShade)) {
        canvas_.SetShade(x, y, level - kSideDrop);
        level = 3;
        changed = true;
      }
      if (pass == kGlowPass && canvas_.Read(x, y) == kBlackPixel && 0 < x && x < W_ && 0 < y &&
          y < H_ &&
          (canvas_.IsShade(x - 1, y, kGlowTrigger) || canvas_.IsShade(x + 1, y, kGlowTrigger) ||
           canvas_.IsShade(x, y - 1, kGlowTrigger) || canvas_.IsShade(x, y + 1, kGlowTrigger)))
        canvas_.SetShade(x, y, 3);
    }
  }
  return changed && !done;
}

// ---- Phase 3 ---------------------------------------------------------------

int IntroAnimation::SpreadEmblem() {
  if (orderX_.empty()) MakeVisitOrders();
  marks_.assign(static_cast<size_t>(W_ + 1) * (H_ + 1), 0);
  for (int x = 0; x <= W_; ++x)
    for (int y = 0; y <= H_; ++y) {
      const bool keep = (x == W_ || y == H_) || OnLineCore(grid_, x, y);
      if (keep && InEmblem(figure_, x, y)) Mark(x, y) = 1;
    }
  spent_.assign(marks_.size(), false);
  bool first = true;
  for (int passes = 1;; ++passes) {
    const bool lit = EmblemPass(first);
    first = false;
    window_.RepaintNow();
    Sleep(kEmblemPassPauseMs);
    if (!lit) return passes;
  }
}

bool IntroAnimation::EmblemPass(bool first) {
  bool lit = false;
  for (int j = 0; j < grid_.nCols; ++j) {
    const int x = (j + 1) * grid_.cell - 1;
    for (int y : orderY_) lit |= LightAround(x, y, true, first);
  }
  for (int i = 0; i < grid_.nRows; ++i) {
    const int y = (i + 1) * grid_.cell - 1;
    for (int x : orderX_) lit |= LightAround(x, y, false, first);
  }
  return lit;
}

// A lit pixel of the emblem (any lit core pixel in the first pass) passes the
// light to the cores next to it and dims the sides beside it. Returns
// whether it set a pixel.
bool IntroAnimation::LightAround(int x, int y, bool vertical, bool first) {
  if (!HasMark(x, y)) return false;
  const size_t index = static_cast<size_t>(x) * (H_ + 1) + y;
  if (spent_[index]) return false;
  if (!(Mark(x, y) == 1 || first) || !canvas_.IsShade(x, y, kBrightestShade)) return false;
  bool lit = false;
  for (int outer = -1; outer <= 1; ++outer)
    for (int inner = -1; inner <= 1; ++inner) {
      if (outer == 0 && inner == 0) continue;
      const int nx = x + (vertical ? outer : inner);
      const int ny = y + (vertical ? inner : outer);
      if (!HasMark(nx, ny)) continue;
      if (canvas_.IsShade(nx, ny, kCoreShade) && (Mark(nx, ny) == 1 || first)) {
        canvas_.SetShade(nx, ny, kBrightestShade);
        lit = true;
      } else if (canvas_.IsShade(nx, ny, kSideShade)) {
        canvas_.SetShade(nx, ny, kLitSideShade);
        lit = true;
      }
    }
  // Its neighbours can no longer change through it: later passes skip it.
  spent_[index] = true;
  return lit;
}

// ---- The three steps -------------------------------------------------------

namespace {
constexpr int kStageWidth = 550;
constexpr int kStageHeight = 500;
}  // namespace

IntroSavedState PrepareIntro(IntroWindow& window) {
  IntroSavedState saved;
  saved.geometry = window.OuterGeometry();
  const QSize screen = window.ScreenSize();
  window.SetOuterGeometry(QRect((screen.width() - kStageWidth) / 2,
                                (screen.height() - kStageHeight) / 2, kStageWidth, kStageHeight));
  window.SetMenusVisible(false);
  window.SetGridsVisible(false);
  saved.color = window.WindowColor();
  window.SetWindowColor(Qt::black);
  window.SetIntroCanvasShown(true);
  window.RepaintNow();
  return saved;
}

void PlayIntro(IntroWindow& window, const IntroServices& services) {
  IntroAnimation(window, services).Play();
}

void RestoreIntro(IntroWindow& window, const IntroSavedState& saved) {
  window.SetIntroCanvasShown(false);
  window.SetWindowColor(saved.color);
  window.SetOuterGeometry(saved.geometry);
  window.SetMenusVisible(true);
  window.SetGridsVisible(true);
}

void RunIntro(IntroWindow& window, const IntroServices& services) {
  const IntroSavedState saved = PrepareIntro(window);
  PlayIntro(window, services);
  RestoreIntro(window, saved);
}
