#include "ui/ClueFont.h"

#include <QFontMetrics>
#include <QHash>
#include <algorithm>

namespace {
// Smaller fonts have no usable shapes: their metrics no longer match what
// is drawn.
constexpr int kSmallestFont = 4;
// Cells from this size on hold three digits, the widest clue the file
// format stores (255); smaller cells two.
constexpr int kThreeDigitCell = 12;

// A monospaced face narrowed so that digits stay tall in narrow cells, bold
// and smoothed: narrowed thin strokes come out grey, and unsmoothed ones
// close up small digits (a 0 turns into a blot).
QFont ClueFace(int pixelSize) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(std::max(kSmallestFont, pixelSize));
  font.setStretch(70);
  font.setWeight(QFont::Bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

int InkShift(const QFontMetrics& metrics, const QString& text) {
  return text.isEmpty() ? 0 : std::max(0, metrics.tightBoundingRect(text.left(1)).left());
}

// Whether text's ink, drawn from the cell's top-left corner with its ink
// moved to the left edge, stays inside width x height.
bool InkFits(const QFontMetrics& metrics, const QString& text, int width, int height) {
  const QRect ink = metrics.tightBoundingRect(text);
  return ink.right() + 1 - InkShift(metrics, text) <= width &&
         metrics.ascent() + ink.bottom() + 1 <= height;
}

// Whether every text of length digits fits. The face is monospaced, so the
// widest text is set by its first and last digits alone.
bool DigitsFit(int pixelSize, int width, int height, int length) {
  const QFontMetrics metrics(ClueFace(pixelSize));
  const QString middle(std::max(0, length - 2), u'8');
  for (char16_t first = u'0'; first <= u'9'; ++first)
    for (char16_t last = u'0'; last <= u'9'; ++last) {
      const QString text =
          length == 1 ? QString(QChar(first)) : QChar(first) + middle + QChar(last);
      if (!InkFits(metrics, text, width, height)) return false;
      if (length == 1) break;
    }
  return true;
}

// The largest pixel size at which length digits fit, 0 when none does.
int LargestFittingSize(int width, int height, int length) {
  static QHash<QString, int> known;
  const QString key = QStringLiteral("%1x%2:%3").arg(width).arg(height).arg(length);
  const auto found = known.constFind(key);
  if (found != known.constEnd()) return *found;
  int largest = 0;
  // Hinting may let one size fail between two that fit, so the search goes
  // on a little past the first failure; no glyph is taller than twice its
  // pixel size, so it never goes past that.
  constexpr int kFailuresBeforeStop = 3;
  int failures = 0;
  for (int size = kSmallestFont;
       size <= 2 * std::max(width, height) && failures < kFailuresBeforeStop; ++size) {
    if (DigitsFit(size, width, height, length)) {
      largest = size;
      failures = 0;
    } else if (largest > 0) {
      ++failures;
    }
  }
  known.insert(key, largest);
  return largest;
}

int CellDigits(int width) { return width >= kThreeDigitCell ? 3 : 2; }
}  // namespace

QFont ClueFontForCell(int width, int height) {
  return ClueFace(LargestFittingSize(width, height, CellDigits(width)));
}

ClueTextLayout LayOutClueText(int width, int height, const QString& text) {
  // Every repaint lays out every clue cell, while the cells hold few
  // distinct texts.
  static QHash<QString, ClueTextLayout> known;
  const QString key = QStringLiteral("%1x%2:%3").arg(width).arg(height).arg(text);
  const auto found = known.constFind(key);
  if (found != known.constEnd()) return *found;

  const int length = std::max<int>(CellDigits(width), text.size());
  int size = LargestFittingSize(width, height, length);
  // Too long for any size: as large as one character fits, whole glyphs only.
  if (size == 0) size = LargestFittingSize(width, height, 1);
  ClueTextLayout layout{ClueFace(kSmallestFont), QString(), 0};
  // Not even one digit fits: the cell stays without text.
  if (size > 0) {
    layout = {ClueFace(size), text, 0};
    const QFontMetrics metrics(layout.font);
    while (!layout.shown.isEmpty() && !InkFits(metrics, layout.shown, width, height))
      layout.shown.chop(1);
    layout.inkShift = InkShift(metrics, layout.shown);
  }
  known.insert(key, layout);
  return layout;
}
