#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "ui/CellPainting.h"
#include "ui/MainWindow.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"

namespace {
// The look of a picture cell's pixels: a value's fill, plain white whatever
// the undetermined value's colour (blanking), or not known (what happens to
// be there); any of them with the background cross drawn over it, since the
// cross leaves the pixels around it as they were.
constexpr std::int16_t kUnknownLook = -1;
constexpr std::int16_t kBlankWhite = -2;
constexpr std::int16_t kCrossOver = 1024;  // added to the look under the cross
bool IsCross(std::int16_t look) { return look >= kCrossOver / 2; }
// No value is known to leave the cell's target as it is. Picture values of a
// build are colours below 128 or undetermined, never this.
constexpr std::uint8_t kNoKeptValue = 254;
// At one changed cell in this many, a push draws in the canvas's order.
constexpr std::size_t kCanvasOrderShare = 16;

// Whether eight picture values equal eight kept values, in one comparison.
bool SameEight(const std::uint8_t* values, const std::uint8_t* kept) {
  std::uint64_t a, b;
  std::memcpy(&a, values, sizeof a);
  std::memcpy(&b, kept, sizeof b);
  return a == b;
}

// Calls visit(k) for the positions k < count whose value may differ from its
// kept value, only where allowed[k] is set unless allowed is null: a whole
// equal line is skipped at once, equal runs of eight in one comparison each.
template <typename Visit>
void ForEachUnkept(const std::uint8_t* values, const std::uint8_t* kept,
                   const std::uint8_t* allowed, int count, Visit visit) {
  if (std::memcmp(values, kept, count) == 0) return;
  int c = 0;
  for (; c + 8 <= count; c += 8)
    if (!SameEight(values + c, kept + c))
      for (int k = c; k < c + 8; ++k)
        if (!allowed || allowed[k]) visit(k);
  for (; c < count; ++c)
    if (!allowed || allowed[c]) visit(c);
}

// Calls visit(k) for each k < count whose flag is set. Under "полная" the
// engine asks after every line that marked a cell, so there is usually one
// flag among hundreds: memchr skips the rest a word at a time.
template <typename Visit>
void ForEachFlag(const std::uint8_t* flags, int count, Visit visit) {
  const std::uint8_t* const end = flags + count;
  for (const std::uint8_t* at = flags; at < end; ++at) {
    at = static_cast<const std::uint8_t*>(std::memchr(at, 1, static_cast<std::size_t>(end - at)));
    if (!at) return;
    visit(static_cast<int>(at - flags));
  }
}

// Sets every flag of into that is set in flags (of the same size), eight at
// a time: the search notes lines millions of times.
void OrInto(std::vector<std::uint8_t>& into, const std::vector<std::uint8_t>& flags) {
  std::uint8_t* to = into.data();
  const std::uint8_t* from = flags.data();
  const std::size_t count = flags.size();
  std::size_t k = 0;
  for (; k + 8 <= count; k += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, to + k, sizeof a);
    std::memcpy(&b, from + k, sizeof b);
    a |= b;
    std::memcpy(to + k, &a, sizeof a);
  }
  for (; k < count; ++k) to[k] |= from[k];
}

// The top bit of each of up to eight bytes that is undetermined (0xFF), in
// one word; bytes past count read as zero, a colour.
constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7FULL;
std::uint64_t UndeterminedBits(const std::uint8_t* values, int count) {
  std::uint64_t word = 0;
  if (count >= 8) {
    std::memcpy(&word, values, 8);  // one load
  } else {
    // Gathered in a register: bytes stored and read back as a word would
    // stall the load on every row's tail.
    for (int k = 0; k < count; ++k) word |= std::uint64_t{values[k]} << (8 * k);
  }
  const std::uint64_t inverted = ~word;  // an undetermined byte becomes zero
  return ~(((inverted & kLowBits) + kLowBits) | inverted | kLowBits);
}

// The record may be released (at close) or reshaped before the grids follow;
// a cell outside the matrix is then left as the grid painted it.
bool Holds(const ByteGrid& m, int row, int col) {
  return row >= 0 && col >= 0 && row < MatrixRows(m) && col < MatrixCols(m);
}
}  // namespace

void MainWindow::DrawRowClueCell(QPainter& painter, int col, int row, const QRect& rect) {
  if (!Holds(puzzle.RowColors, row, col)) return;
  PaintClueCell(painter, rect, ShownColor(puzzle, puzzle.RowColors[row][col]),
                rowClueGrid->Cell(col, row));
}

void MainWindow::DrawColumnClueCell(QPainter& painter, int col, int row, const QRect& rect) {
  if (!Holds(puzzle.ColColors, row, col)) return;
  PaintClueCell(painter, rect, ShownColor(puzzle, puzzle.ColColors[row][col]),
                columnClueGrid->Cell(col, row));
}

void MainWindow::DrawPictureCell(QPainter& painter, int col, int row, const QRect& rect) {
  const bool checked = Holds(checkedPicture_, row, col);
  const ByteGrid& shown = checked ? checkedPicture_ : puzzle.Picture;
  if (!Holds(shown, row, col)) return;
  const std::uint8_t value = shown[row][col];
  PaintPictureCell(painter, rect, value, puzzle, settings.ZeroCell);
  const bool framed = checked && std::find(differingCells_.begin(), differingCells_.end(),
                                           std::make_pair(row, col)) != differingCells_.end();
  if (framed) PaintDifferingCellFrame(painter, rect);
  // A framed cell has no look of its own: direct painting must draw it again.
  NoteRendered(ShownIndex(row, col), framed ? kUnknownLook : LookAfter(kUnknownLook, value));
}

bool MainWindow::DrawPictureCellPixels(CanvasPixels& canvas, int col, int row, const QRect& rect) {
  if (Holds(checkedPicture_, row, col)) return false;  // framed cells need the painter
  if (!Holds(puzzle.Picture, row, col)) return true;
  const std::uint8_t value = puzzle.Picture[row][col];
  if (!PaintPictureCell(canvas, rect, value, puzzle, settings.ZeroCell)) return false;
  NoteRendered(ShownIndex(row, col), LookAfter(kUnknownLook, value));
  return true;
}

// A change still due at the next push stays due, so the push shows it.
void MainWindow::NoteRendered(int index, std::int16_t look) {
  if (targetCells_[index] == drawnCells_[index]) {
    if (targetCells_[index] != look) keptValues_[index] = kNoKeptValue;
    targetCells_[index] = look;
  }
  drawnCells_[index] = look;
  onlyBlankedSince_ = false;
}

void MainWindow::DrawStatusPanel(QPainter& painter, int panel, const QRect& rect) {
  if (panel != 3) return;
  statusPanels->SetPanelText(2, settings.ColorMode ? QStringLiteral("Текущий цвет:") : QString());
  PaintColorSwatch(painter, rect, settings.ColorMode, puzzle.Palette[settings.CurrentColor]);
}

// Direct painting of one value is idempotent (a fill, a cross of black pixels,
// or nothing), so a cell already showing the value needs no painting. The
// search paints and blanks most cells many times between two frames; only the
// look a cell must have at the next push is drawn, once, when the screen is
// updated.
int MainWindow::ShownIndex(int row, int col) {
  const std::size_t cells = static_cast<std::size_t>(puzzle.RowCount) * puzzle.ColCount;
  if (drawnCells_.size() != cells) ForgetCellLooks();
  return row * puzzle.ColCount + col;
}

void MainWindow::ForgetCellLooks() {
  const std::size_t cells = static_cast<std::size_t>(puzzle.RowCount) * puzzle.ColCount;
  drawnCells_.assign(cells, kUnknownLook);
  targetCells_.assign(cells, kUnknownLook);
  keptValues_.assign(cells, kNoKeptValue);
  changedCells_.clear();
  onlyBlankedSince_ = false;
  undeterminedShowWhite_ = false;
  linesPending_ = false;
  // No look is kept: none can be drawn with other colours.
  lookColors_ = puzzle.Palette;
  lookColorCount_ = puzzle.ColorCount;
  looksHold_ = true;
}

void MainWindow::SetTarget(int index, std::int16_t look) {
  onlyBlankedSince_ = false;
  std::int16_t& target = targetCells_[index];
  // A cell whose target already differs from its pixels is listed.
  if (target == drawnCells_[index] && look != target) changedCells_.push_back(index);
  if (look != target) keptValues_[index] = kNoKeptValue;
  target = look;
}

void MainWindow::PaintCellDirect(int row, int col, std::uint8_t value) {
  if (!Holds(puzzle.Picture, row, col) || row >= puzzle.RowCount || col >= puzzle.ColCount) return;
  PaintPendingLines();
  PaintLookDirect(ShownIndex(row, col), value);
}

// The search paints the lines it analysed and blanks them again on its
// way back, thousands of times between two frames. While every
// undetermined cell shows the undetermined value's own white, painting the
// noted lines later, with the values they have then, shows what painting
// each at once would show by then: a cell undetermined then shows that white
// either way (painting it changes nothing, and the blank after the search
// went back whitened whatever it showed), and a decided cell shows the value
// it has had since it was last undetermined, its background cross landing on
// that same white. So the lines are only noted, and painted once, when
// something needs what they show: a push to the screen, a repaint or a
// single cell.
void MainWindow::PaintLinesDirect(const std::vector<std::uint8_t>& rowFlags,
                                  const std::vector<std::uint8_t>& colFlags,
                                  const ByteGrid& picture) {
  const bool holdBack = undeterminedShowWhite_ && &picture == &puzzle.Picture &&
                        rowFlags.size() == static_cast<std::size_t>(puzzle.RowCount) &&
                        colFlags.size() == static_cast<std::size_t>(puzzle.ColCount);
  if (!holdBack) {
    PaintPendingLines();
    return PaintLinesNow(rowFlags, colFlags, picture);
  }
  if (!linesPending_) {
    pendingRows_.assign(rowFlags.size(), 0);
    pendingCols_.assign(colFlags.size(), 0);
    linesPending_ = true;
  }
  OrInto(pendingRows_, rowFlags);
  OrInto(pendingCols_, colFlags);
}

void MainWindow::PaintPendingLines() {
  if (!linesPending_) return;
  linesPending_ = false;
  PaintLinesNow(pendingRows_, pendingCols_, puzzle.Picture);
}

// Most cells of a line painted again already show their value: a cell whose
// kept value is the one painted needs nothing, and a row compares eight of
// them at once. Columns are painted a cell at a time down the column while
// they are few; when that would visit more cells than comparing every row
// eight cells at a time, the rows are compared at the flagged columns'
// cells instead. Within one call a cell gets one value however often it is
// painted, so the order changes nothing.
void MainWindow::PaintLinesNow(const std::vector<std::uint8_t>& rowFlags,
                               const std::vector<std::uint8_t>& colFlags, const ByteGrid& picture) {
  const int rows =
      std::min({MatrixRows(puzzle.Picture), MatrixRows(picture), int(puzzle.RowCount)});
  const int cols =
      std::min({MatrixCols(puzzle.Picture), MatrixCols(picture), int(puzzle.ColCount)});
  if (rows <= 0 || cols <= 0) return;
  ShownIndex(0, 0);
  const int stride = puzzle.ColCount;
  const std::uint8_t* kept = keptValues_.data();
  auto paint = [&](int cell, std::uint8_t value) {
    if (kept[cell] != value) PaintLookDirect(cell, value);
  };
  // A line the engine analysed without deciding a cell is redrawn too.
  auto paintRow = [&](int r, const std::uint8_t* allowed) {
    const std::uint8_t* values = picture[r].data();
    const int first = r * stride;
    ForEachUnkept(values, kept + first, allowed, cols, [&](int c) { paint(first + c, values[c]); });
  };
  const int flagRows = std::min(rows, int(rowFlags.size()));
  const int flagCols = std::min(cols, int(colFlags.size()));
  const auto flaggedCols = std::count(colFlags.begin(), colFlags.begin() + flagCols, 1);
  if (flagCols == cols && flaggedCols * 8 > cols) {
    for (int r = 0; r < rows; ++r)
      paintRow(r, r < flagRows && rowFlags[r] ? nullptr : colFlags.data());
    return;
  }
  ForEachFlag(rowFlags.data(), flagRows, [&](int r) { paintRow(r, nullptr); });
  ForEachFlag(colFlags.data(), flagCols, [&](int c) {
    for (int r = 0; r < rows; ++r) paint(r * stride + c, picture[r][c]);
  });
}

// Painting one value is idempotent, so once painted (or found to change
// nothing) the value is kept: painting it again is skipped until something
// else sets the cell's target.
void MainWindow::PaintLookDirect(int index, std::uint8_t value) {
  const std::int16_t look = LookAfter(targetCells_[index], value);
  if (targetCells_[index] != look) SetTarget(index, look);
  keptValues_[index] = value;
}

std::int16_t MainWindow::LookAfter(std::int16_t look, std::uint8_t value) const {
  if (value != kBackground) return value;
  if (settings.ZeroCell != 0) return look;  // background paints nothing
  return IsCross(look) ? look : static_cast<std::int16_t>(look + kCrossOver);
}

// A build that decides most of the picture between two frames changes
// nearly every cell before a push: the cells are then drawn in the canvas's
// own order, row after row, where the order of the changes would fetch the
// canvas's lines anew for nearly every cell. Cells do not overlap, so the
// order changes no pixel.
void MainWindow::DrawChangedCells() {
  if (changedCells_.empty()) return;
  DrawLooksWithRecordColors();
  QImage& canvas = pictureGrid->CanvasToPaintDirect();
  CanvasPixels pixels(canvas);
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  auto draw = [&](int index, int row, int col) {
    const std::int16_t look = targetCells_[index];
    std::int16_t& drawn = drawnCells_[index];
    if (look == drawn) return;
    if (!Holds(puzzle.Picture, row, col)) {
      drawn = look;
      return;
    }
    const QRect rect = pictureGrid->CellRect(col, row);
    left = std::min(left, rect.left());
    top = std::min(top, rect.top());
    right = std::max(right, rect.right());
    bottom = std::max(bottom, rect.bottom());
    const bool cross = IsCross(look);
    const std::int16_t under = cross ? look - kCrossOver : look;
    // The cross goes over what is there: the look under it first, if due.
    if (under == kBlankWhite && under != drawn) {
      pixels.Fill(rect, qRgb(255, 255, 255));
    } else if (under >= 0 && under != drawn) {
      DrawDirect(canvas, pixels, rect, static_cast<std::uint8_t>(under));
    }
    if (cross) DrawDirect(canvas, pixels, rect, kBackground);
    drawn = look;
  };
  const int cols = puzzle.ColCount;
  const std::size_t cells = drawnCells_.size();
  if (changedCells_.size() * kCanvasOrderShare >= cells) {
    for (std::size_t index = 0, row = 0, col = 0; index < cells; ++index) {
      draw(static_cast<int>(index), static_cast<int>(row), static_cast<int>(col));
      if (++col == static_cast<std::size_t>(cols)) col = 0, ++row;
    }
  } else {
    for (const int index : changedCells_) draw(index, index / cols, index % cols);
  }
  changedCells_.clear();
  if (left <= right) unshownPicture_ |= QRect(QPoint(left, top), QPoint(right, bottom));
}

// The painter draws what the pixels cannot (the hatch); the canvas's pixels
// stay where they are meanwhile, so pixels remains valid.
void MainWindow::DrawDirect(QImage& canvas, CanvasPixels& pixels, const QRect& rect,
                            std::uint8_t value) {
  if (PaintPictureCellDirect(pixels, rect, value, puzzle, settings.ZeroCell)) return;
  QPainter painter(&canvas);
  PaintPictureCellDirect(painter, rect, value, puzzle, settings.ZeroCell);
}

void MainWindow::ShowPainting() { PaceScreen(); }

// The search blanks after every return to a saved state, thousands of times
// a second. When the undetermined value's palette colour is plain white, a
// cell whose kept value is its picture value needs nothing: a decided cell,
// or an undetermined one already showing that white; rows then compare
// eight such cells at once. When nothing but blanking changed a cell since
// the last blank (no progressive painting, as between the redraws of a
// search that paints nothing), only the undetermined cells that no blank
// since has whitened need it, found eight at a time.
void MainWindow::BlankUndetermined() {
  const bool undeterminedIsWhite = puzzle.Palette[kUndetermined] == kWhite;
  const std::int16_t blank = undeterminedIsWhite ? kUndetermined : kBlankWhite;
  const int rows = std::min<int>(puzzle.RowCount, MatrixRows(puzzle.Picture));
  const int cols = std::min<int>(puzzle.ColCount, MatrixCols(puzzle.Picture));
  if (rows <= 0 || cols <= 0) return PaceScreen();
  ShownIndex(0, 0);
  auto blankCell = [&](int index, std::uint8_t value) {
    if (value != kUndetermined) return;
    if (targetCells_[index] != blank) SetTarget(index, blank);
    // Painting the undetermined value over its own white changes nothing.
    if (undeterminedIsWhite) keptValues_[index] = kUndetermined;
  };
  const int words = (cols + 7) / 8;
  const std::size_t maskSize = static_cast<std::size_t>(rows) * words;
  const bool onlyBlanked = onlyBlankedSince_ && blankedSince_.size() == maskSize;
  if (!onlyBlanked) blankedSince_.assign(maskSize, 0);
  for (int r = 0; r < rows; ++r) {
    const std::uint8_t* values = puzzle.Picture[r].data();
    const int first = r * puzzle.ColCount;
    std::uint64_t* blanked = blankedSince_.data() + static_cast<std::size_t>(r) * words;
    if (onlyBlanked) {
      for (int w = 0; w < words; ++w) {
        const std::uint64_t undetermined = UndeterminedBits(values + 8 * w, cols - 8 * w);
        if ((undetermined & ~blanked[w]) == 0) continue;
        blanked[w] |= undetermined;
        for (int k = 8 * w; k < std::min(cols, 8 * w + 8); ++k) blankCell(first + k, values[k]);
      }
      continue;
    }
    for (int w = 0; w < words; ++w) blanked[w] = UndeterminedBits(values + 8 * w, cols - 8 * w);
    const auto blankAt = [&](int c) { blankCell(first + c, values[c]); };
    if (undeterminedIsWhite)
      ForEachUnkept(values, keptValues_.data() + first, nullptr, cols, blankAt);
    else
      for (int c = 0; c < cols; ++c) blankAt(c);
  }
  onlyBlankedSince_ = true;
  undeterminedShowWhite_ = undeterminedIsWhite;
  PaceScreen();
}

void MainWindow::BlankUndeterminedAgain() {
  if (!onlyBlankedSince_) return BlankUndetermined();
  PaceScreen();
}

// Everything the grid renders from the record replaces what was drawn or
// pending for those cells, so the bookkeeping starts afresh and the render
// tells each cell's look again.
void MainWindow::RepaintPicture() {
  PaintPendingLines();
  undeterminedShowWhite_ = false;
  if (RepaintChangedCellsOnly()) return;
  ForgetCellLooks();
  unshownPicture_ = QRect();
  pictureGrid->RenderNow();
  ShowOnScreenNow();
}

// A build starts by repainting the picture all undetermined, most often over
// a picture that shows just that (a puzzle just opened): a full render would
// write every pixel of the grid again and push it all to the screen. Where
// each cell's rendered pixels are a look direct painting gives too, only the
// cells whose kept look differs are drawn and pushed. The looks are kept as
// values, so they hold only under the colours they were drawn with; what is
// due from earlier changes (a palette, the grid's lines) is rendered first.
bool MainWindow::RepaintChangedCellsOnly() {
  const int rows = puzzle.RowCount, cols = puzzle.ColCount;
  const bool fits = MatrixRows(puzzle.Picture) == rows && MatrixCols(puzzle.Picture) == cols &&
                    pictureGrid->RowCount() == rows && pictureGrid->ColCount() == cols;
  // Framed cells need the painter; a render fills the background under each
  // cell, which direct painting matches with white only.
  if (!fits || !checkedPicture_.empty() || !pictureGrid->isVisible() ||
      pictureGrid->Color() != QColor(Qt::white))
    return false;
  QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
  pictureGrid->CanvasToPaintDirect();  // a canvas of a new size is rendered whole
  ShownIndex(0, 0);
  if (!LooksHoldForColors()) return false;
  std::int16_t looks[256];
  for (int value = 0; value < 256; ++value) looks[value] = RenderedLook(value);
  // Drawing a cell straight costs more than rendering it: past half the
  // cells changing, the count stops and the grid renders.
  const std::size_t mostChanging = drawnCells_.size() / 2;
  std::size_t changing = 0;
  for (int r = 0, index = 0; r < rows; ++r) {
    const std::uint8_t* values = puzzle.Picture[r].data();
    for (int c = 0; c < cols; ++c, ++index) {
      const std::int16_t look = looks[values[c]];
      if (look == kUnknownLook) return false;
      changing += drawnCells_[index] != look;
    }
    if (changing > mostChanging) return false;
  }
  // Every target that differs from its cell's pixels is listed: with none
  // listed and no pixels changing, every target is already the look.
  if (changing > 0 || !changedCells_.empty())
    for (int r = 0, index = 0; r < rows; ++r) {
      const std::uint8_t* values = puzzle.Picture[r].data();
      for (int c = 0; c < cols; ++c, ++index)
        if (targetCells_[index] != looks[values[c]]) SetTarget(index, looks[values[c]]);
    }
  // As after a render: no value is known to leave a cell as it is.
  std::fill(keptValues_.begin(), keptValues_.end(), kNoKeptValue);
  onlyBlankedSince_ = false;
  ShowOnScreenNow();
  return true;
}

bool MainWindow::LooksHoldForColors() {
  return looksHold_ && lookColors_ == puzzle.Palette && lookColorCount_ == puzzle.ColorCount;
}

// Looks drawn from now on are drawn with the record's colours; those kept
// from before hold only if the colours are the same.
void MainWindow::DrawLooksWithRecordColors() {
  if (lookColors_ == puzzle.Palette && lookColorCount_ == puzzle.ColorCount) return;
  looksHold_ = false;
  lookColors_ = puzzle.Palette;
  lookColorCount_ = puzzle.ColorCount;
}

// A render fills a value from ShownColor and the background on the grid's
// white; direct painting fills from the palette entry and draws the cross
// over what is there.
std::int16_t MainWindow::RenderedLook(std::uint8_t value) const {
  if (value == kBackground)
    return settings.ZeroCell == 0 ? std::int16_t{kBlankWhite + kCrossOver} : kBlankWhite;
  if (ShownColor(puzzle, value) != puzzle.Palette[value]) return kUnknownLook;
  return value;
}

void MainWindow::PaceScreen() {
  if (screenPacer_.Take(frameClock_())) ShowOnScreenNow();
}

void MainWindow::ShowOnScreenNow() {
  screenPacer_.Passed(frameClock_());
  PaintPendingLines();
  DrawChangedCells();
  if (!unshownPicture_.isEmpty()) pictureGrid->ShowCanvas(unshownPicture_);
  unshownPicture_ = QRect();
  if (unshownStatus_.empty()) return;
  for (const auto& [panel, text] : unshownStatus_)
    statusPanels->SetPanelText(panel, QString::fromStdString(text));
  unshownStatus_.clear();
  statusPanels->RepaintChangedPanels();
}
