// Clue texts at every cell size: the font follows the cell, and no digit is
// ever cut.
#include <QImage>
#include <QPainter>

#include "support/MainWindowFixture.h"
#include "ui/CellPainting.h"
#include "ui/ClueFont.h"
#include "ui/StringGrid.h"

namespace {
constexpr RgbColor kWhiteValue = 0x00FFFFFF;

// The bounding box of the non-white pixels of image, empty when none.
QRect Ink(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) ink |= QRect(x, y, 1, 1);
  return ink;
}

// A white image with a cell of size x size at (20, 20).
QImage Canvas() {
  QImage image(120, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}
const QRect CellAt(int size) { return QRect(20, 20, size, size); }

// The clue cell as the grids paint it.
QImage Painted(int size, const QString& text) {
  QImage image = Canvas();
  QPainter painter(&image);
  PaintClueCell(painter, CellAt(size), kWhiteValue, text);
  return image;
}

// The text the cell shows, drawn the same way but with nothing to clip it.
QImage Unclipped(int size, const QString& text) {
  const ClueTextLayout layout = LayOutClueText(size, size, text);
  QImage image = Canvas();
  QPainter painter(&image);
  painter.setFont(layout.font);
  painter.setPen(Qt::black);
  painter.drawText(CellAt(size).translated(-layout.inkShift, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, layout.shown);
  return image;
}
}  // namespace

TEST(ClueTextTest, ThreeDigitsShowWholeFromTwelvePixelsOn) {
  for (int size : {12, 13, 16, 20, 24, 32, 40, 48})
    for (const char* digits : {"255", "188", "100", "777", "9", "10"}) {
      const QString text = QString::fromLatin1(digits);
      SCOPED_TRACE(testing::Message() << size << " px, " << digits);
      EXPECT_EQ(LayOutClueText(size, size, text).shown, text);
      const QImage painted = Painted(size, text);
      const QRect ink = Ink(Unclipped(size, text));
      EXPECT_TRUE(CellAt(size).contains(ink)) << "the whole text lies inside the cell";
      EXPECT_EQ(Ink(painted), ink) << "and the cell shows all of it";
      EXPECT_EQ(painted, Unclipped(size, text));
    }
}

TEST(ClueTextTest, SmallerCellsShowAsMuchAsFitsWithoutCuttingADigit) {
  for (int size : {4, 6, 7, 8, 10, 11})
    for (const char* digits : {"8", "88", "255", "1000"}) {
      const QString text = QString::fromLatin1(digits);
      SCOPED_TRACE(testing::Message() << size << " px, " << digits);
      const ClueTextLayout layout = LayOutClueText(size, size, text);
      EXPECT_TRUE(text.startsWith(layout.shown));
      const QImage unclipped = Unclipped(size, text);
      EXPECT_TRUE(CellAt(size).contains(Ink(unclipped)) || layout.shown.isEmpty())
          << layout.font.pixelSize() << " px font shows " << layout.shown.toStdString() << " ink "
          << Ink(unclipped).x() << "," << Ink(unclipped).y() << " " << Ink(unclipped).width() << "x"
          << Ink(unclipped).height();
      EXPECT_EQ(Painted(size, text), unclipped);
      if (size >= 8 && text.size() <= 2) {
        EXPECT_EQ(layout.shown, text) << "two digits fit from 8";
      }
    }
}

TEST(ClueTextTest, TheFontGrowsWithTheCell) {
  // From 12 pixels on the font makes room for a third digit, so it grows
  // from there again.
  for (const auto& sizes :
       {std::vector<int>{4, 6, 8, 10, 11}, std::vector<int>{12, 16, 20, 24, 32, 40, 48}}) {
    int previous = 0;
    for (int size : sizes) {
      const int pixels = ClueFontForCell(size, size).pixelSize();
      EXPECT_GE(pixels, previous) << size;
      previous = pixels;
    }
  }
  EXPECT_GE(ClueFontForCell(48, 48).pixelSize(), 3 * ClueFontForCell(12, 12).pixelSize());
  // A text longer than the cell's digits gets a smaller font, not a cut.
  EXPECT_LT(LayOutClueText(24, 24, QStringLiteral("1234")).font.pixelSize(),
            ClueFontForCell(24, 24).pixelSize());
  EXPECT_EQ(LayOutClueText(24, 24, QStringLiteral("1234")).shown, QStringLiteral("1234"));
}

using ClueGridFontTest = MainWindowFixture;

TEST_F(ClueGridFontTest, ThreeDigitCluesInTwelvePixelCellsAreNotCut) {
  settings.CellSize = 12;
  form.ApplyGridSizes();
  form.rowClueGrid->SetCell(1, 0, QStringLiteral("188"));
  form.rowClueGrid->SetCell(2, 0, QStringLiteral("255"));
  const QImage shot = Shot(form.rowClueGrid).convertToFormat(QImage::Format_RGB32);
  for (int col : {1, 2}) {
    const QRect cell = form.rowClueGrid->CellRect(col, 0);
    // The same clue painted alone, nothing around it to clip it.
    const QImage alone = Unclipped(12, form.rowClueGrid->Cell(col, 0));
    const QRect ink = Ink(alone);
    ASSERT_TRUE(CellAt(12).contains(ink)) << col;
    EXPECT_EQ(shot.copy(cell), alone.copy(CellAt(12))) << col;
    EXPECT_GE(ink.width(), 9) << "three digits take most of the cell";
  }
}
