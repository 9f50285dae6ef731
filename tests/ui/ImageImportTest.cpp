// "Импорт рисунка…" through the real window, offscreen: images of every
// format read into the picture with its palette and clues as one undo step;
// huge, damaged and unknown files refused with a message, nothing changed.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "support/GridText.h"
#include "support/MainWindowFixture.h"
#include "ui/DialogFixture.h"
#include "ui/EditHistory.h"
#include "ui/StringGrid.h"
#include "ui/dialogs/ClampingSpinBox.h"
#include "ui/dialogs/ImageImportDialog.h"

namespace {

const QColor kDark(40, 40, 40), kRed(200, 20, 30), kBlue(10, 40, 220);

// The image's colours by letter: '.' white, 'k' dark grey, 'r' red, 'b' blue.
QColor ColorOf(char ch) {
  return ch == 'k' ? kDark : ch == 'r' ? kRed : ch == 'b' ? kBlue : QColor(Qt::white);
}

// An image of rows of letters, each letter a block of scale x scale pixels.
QImage ImageOf(const std::vector<std::string>& rows, int scale) {
  QImage image(int(rows[0].size()) * scale, int(rows.size()) * scale, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixelColor(x, y, ColorOf(rows[y / scale][x / scale]));
  return image;
}

// The start of a GIF of width x height pixels in four colours (black unless
// given): its header, colour table and image header, up to the pixel codes.
QByteArray GifHeader(int width, int height, const std::vector<QRgb>& colors = {0, 0, 0, 0}) {
  QByteArray gif("GIF89a");
  auto word = [&gif](int v) { gif.append(char(v & 0xFF)).append(char(v >> 8)); };
  word(width);
  word(height);
  gif.append(char(0xF1)).append('\0').append('\0');  // a global table of 4 colours
  for (QRgb c : colors) gif.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
  gif.append(',');
  word(0);
  word(0);
  word(width);
  word(height);
  gif.append('\0').append('\2');  // no local table; 2-bit pixels, 3-bit codes
  return gif;
}

// A GIF of an image in at most four colours, written by hand: Qt reads GIF
// but does not write it. Its codes are never compressed: a clear code every
// two pixels keeps the code table from growing.
QByteArray GifOf(const QImage& image) {
  std::vector<QRgb> colors;
  std::vector<int> indices;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y) & 0xFFFFFF;
      auto found = std::find(colors.begin(), colors.end(), c);
      if (found == colors.end()) found = colors.insert(colors.end(), c);
      indices.push_back(int(found - colors.begin()));
    }
  colors.resize(4);
  QByteArray gif = GifHeader(image.width(), image.height(), colors);
  QByteArray codes;
  int bits = 0, filled = 0;
  auto code = [&](int v) {
    bits |= v << filled;
    for (filled += 3; filled >= 8; filled -= 8, bits >>= 8) codes.append(char(bits & 0xFF));
  };
  const int clear = 4, end = 5;
  for (size_t i = 0; i < indices.size(); ++i) {
    if (i % 2 == 0) code(clear);
    code(indices[i]);
  }
  code(end);
  if (filled) codes.append(char(bits & 0xFF));
  for (int at = 0; at < codes.size(); at += 255) {
    const QByteArray block = codes.mid(at, 255);
    gif.append(char(block.size())).append(block);
  }
  gif.append('\0').append(';');
  return gif;
}

// A number as PNG stores it, most significant byte first.
QByteArray BigEndian32(std::uint32_t v) {
  const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  return QByteArray(bytes, 4);
}

// A PNG chunk with its checksum.
QByteArray PngChunk(const char* type, const QByteArray& data) {
  QByteArray body = QByteArray(type) + data;
  std::uint32_t crc = 0xFFFFFFFF;
  for (char ch : body) {
    crc ^= std::uint8_t(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
  }
  crc ^= 0xFFFFFFFF;
  return BigEndian32(std::uint32_t(data.size())) + body + BigEndian32(crc);
}

// The start of a PNG of width x height RGB pixels: signature and header.
QByteArray PngHeader(std::uint32_t width, std::uint32_t height) {
  return QByteArray("\x89PNG\r\n\x1a\n", 8) +
         PngChunk("IHDR",
                  BigEndian32(width) + BigEndian32(height) + QByteArray("\x08\x02\0\0\0", 5));
}

// A BMP header of width x height 24-bit pixels, without the pixels.
QByteArray BmpHeader(int width, int height) {
  QByteArray bmp("BM");
  auto le32 = [&bmp](std::uint32_t v) {
    for (int k = 0; k < 4; ++k) bmp.append(char((v >> (8 * k)) & 0xFF));
  };
  auto le16 = [&bmp](int v) { bmp.append(char(v & 0xFF)).append(char(v >> 8)); };
  le32(54);  // file size: the header alone
  le32(0);
  le32(54);  // pixels start
  le32(40);  // info header size
  le32(std::uint32_t(width));
  le32(std::uint32_t(height));
  le16(1);   // planes
  le16(24);  // bits a pixel
  for (int k = 0; k < 6; ++k) le32(0);
  return bmp;
}

std::vector<std::string> GridTexts(const StringGrid& grid) {
  std::vector<std::string> texts;
  for (int row = 0; row < grid.RowCount(); ++row) {
    std::string line;
    for (int col = 0; col < grid.ColCount(); ++col)
      line +=
          (col ? " " : "") +
          (grid.Cell(col, row).isEmpty() ? std::string("-") : grid.Cell(col, row).toStdString());
    texts.push_back(line);
  }
  return texts;
}

class ImageImportTest : public MainWindowFixture {
 protected:
  ImageImportTest() {
    form.imageImportDialog = &importDialog;
    // An earlier puzzle with a file name, clues and a picture of its own.
    form.history->Edit(QStringLiteral("Рисунок"), [&] {
      Reshape(3, 3, 2, 2);
      puzzle.Picture = {{1, 0, 1}, {0, 1, 0}, {1, 0, 1}};
      form.rowClueGrid->SetCell(1, 0, QStringLiteral("1"));
    });
  }

  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return path;
  }
  QString Write(const QString& name, const QImage& image, const char* format) {
    const QString path = dir.filePath(name);
    QImageWriter writer(path, format);
    writer.setQuality(100);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return path;
  }

  // Imports path with the dialog's proposed size unless cols is given, in
  // colors colours.
  void Import(const QString& path, int colors, int cols = 0) {
    prompter.AnswerOpenFile(path);
    importDialog.Then([=](ImageImportDialog& d) {
      if (cols) d.colsSpin->setValue(cols);
      d.colorCountSpin->setValue(colors);
      d.accept();
    });
    form.importPictureAction->trigger();
  }

  std::vector<RgbColor> Palette() const {
    return std::vector<RgbColor>(puzzle.Palette.begin(),
                                 puzzle.Palette.begin() + puzzle.ColorCount);
  }

  Driven<ImageImportDialog> importDialog{&form};
  QTemporaryDir dir;
};

const std::vector<std::string> kImage = {"kk.rr.", "k..r.b", "kkkbbb", "......"};
// The lightest is the background, the lightest of the others colour 1, the
// rest by cells covered: dark grey 6, blue 4.
const std::vector<RgbColor> kPalette = {kWhite, MakeColor(200, 20, 30), MakeColor(40, 40, 40),
                                        MakeColor(10, 40, 220)};
const std::vector<std::string> kPicture = {"220110", "200103", "222333", "000000"};

TEST_F(ImageImportTest, PngGivesExactlyItsPicturePaletteAndCluesAsOneUndoStep) {
  const Puzzle before = puzzle;
  const std::vector<std::string> rowTextsBefore = GridTexts(*form.rowClueGrid);
  const int steps = form.history->Stack().count();

  Import(Write(QStringLiteral("six.png"), ImageOf(kImage, 1), "png"), 4);

  EXPECT_TRUE(prompter.Texts().empty());
  EXPECT_EQ(importDialog.imageSizeLabel->text(), QStringLiteral("Изображение: 6 x 4 точек"));
  EXPECT_EQ(puzzle.RowCount, 4);
  EXPECT_EQ(puzzle.ColCount, 6);
  EXPECT_EQ(GridRows(puzzle.Picture), kPicture);
  EXPECT_EQ(Palette(), kPalette);
  EXPECT_EQ(GridTexts(*form.rowClueGrid),
            (std::vector<std::string>{"- 2 2", "1 1 1", "- 3 3", "- - -"}));
  EXPECT_EQ(GridTexts(*form.columnClueGrid),
            (std::vector<std::string>{"- 1 - 2 1 -", "3 1 1 1 1 2"}));
  EXPECT_EQ(puzzle.RowColors[0], (ByteRow{1, 2, 1}));
  EXPECT_EQ(puzzle.RowColors[1], (ByteRow{2, 1, 3}));
  EXPECT_EQ(form.pictureGrid->ColCount(), 6);
  EXPECT_EQ(form.history->Stack().count(), steps + 1);
  EXPECT_TRUE(form.history->IsModified());

  form.undoAction->trigger();
  EXPECT_EQ(puzzle.RowCount, before.RowCount);
  EXPECT_EQ(puzzle.ColorCount, before.ColorCount);
  EXPECT_EQ(puzzle.Palette, before.Palette);
  EXPECT_EQ(puzzle.Picture, before.Picture);
  EXPECT_EQ(puzzle.RowClueDepth, before.RowClueDepth);
  EXPECT_EQ(GridTexts(*form.rowClueGrid), rowTextsBefore);
  EXPECT_EQ(form.pictureGrid->ColCount(), 3);
}

TEST_F(ImageImportTest, EveryFormatReadsTheSamePicture) {
  // Blocks of 16 pixels, so that each of JPEG's blocks, colour halved, holds
  // one colour.
  const QImage image = ImageOf(kImage, 16);
  struct Case {
    QString name;
    QString path;
    int tolerance;  // per channel, for a lossy format
  };
  const Case cases[] = {
      {"png", Write(QStringLiteral("blocks.png"), image, "png"), 0},
      {"bmp", Write(QStringLiteral("blocks.bmp"), image, "bmp"), 0},
      {"jpeg", Write(QStringLiteral("blocks.jpg"), image, "jpeg"), 8},
      {"gif", Write(QStringLiteral("blocks.gif"), GifOf(image)), 0},
  };
  for (const Case& c : cases) {
    // The dialog proposes the pixels (96 x 64); 6 columns bring 4 rows.
    prompter.AnswerOpenFile(c.path);
    importDialog.Then([](ImageImportDialog& d) {
      EXPECT_EQ(d.colsSpin->value(), 96);
      EXPECT_EQ(d.rowsSpin->value(), 64);
      d.colsSpin->setValue(6);
      EXPECT_EQ(d.rowsSpin->value(), 4);
      d.colorCountSpin->setValue(4);
      d.accept();
    });
    form.importPictureAction->trigger();
    EXPECT_TRUE(prompter.Texts().empty()) << c.name.toStdString();
    EXPECT_EQ(GridRows(puzzle.Picture), kPicture) << c.name.toStdString();
    ASSERT_EQ(puzzle.ColorCount, kPalette.size()) << c.name.toStdString();
    for (size_t i = 0; i < kPalette.size(); ++i)
      for (auto channel : {RedOf, GreenOf, BlueOf})
        EXPECT_NEAR(channel(puzzle.Palette[i]), channel(kPalette[i]), c.tolerance)
            << c.name.toStdString() << " entry " << i;
  }
}

TEST_F(ImageImportTest, FewerColoursMergeTheDarkOnesAndTheColumnsFollowTheRows) {
  // Two colours: white against the mean of the three dark ones.
  prompter.AnswerOpenFile(Write(QStringLiteral("wide.png"), ImageOf(kImage, 2), "png"));
  importDialog.Then([](ImageImportDialog& d) {
    d.rowsSpin->setValue(4);
    EXPECT_EQ(d.colsSpin->value(), 6);
    d.colorCountSpin->setValue(2);
    d.accept();
  });
  form.importPictureAction->trigger();
  EXPECT_EQ(puzzle.ColorCount, 2);
  EXPECT_EQ(puzzle.Palette[0], kWhite);
  EXPECT_EQ(GridRows(puzzle.Picture),
            (std::vector<std::string>{"110110", "100101", "111111", "000000"}));
}

TEST_F(ImageImportTest, HugeDamagedAndUnknownFilesAreRefusedWithNothingChanged) {
  // Deflate data whose first block is of no valid type.
  const QByteArray badData("\x78\x9c\xff\xff", 4);
  const QString unreadable =
      QStringLiteral(" не читается: файл повреждён или изображение слишком велико");
  const QString tooLarge = QStringLiteral(" точек, можно не больше 40 млн точек");
  const struct Case {
    QString path;
    QString message;
  } cases[] = {
      // Headers that tell the size first: refused before decoding.
      {Write(QStringLiteral("huge.png"), PngHeader(100000, 100000) + PngChunk("IDAT", badData)),
       QStringLiteral("Изображение huge.png слишком велико: 100000 x 100000") + tooLarge},
      {Write(QStringLiteral("huge.gif"), GifHeader(65535, 65535)),
       QStringLiteral("Изображение huge.gif слишком велико: 65535 x 65535") + tooLarge},
      // Qt's BMP reader refuses such a header without telling its size.
      {Write(QStringLiteral("huge.bmp"), BmpHeader(100000, 100000)),
       QStringLiteral("Изображение huge.bmp") + unreadable},
      {Write(QStringLiteral("cut.png"), PngHeader(4, 4) + PngChunk("IDAT", badData)),
       QStringLiteral("Изображение cut.png") + unreadable},
      {Write(QStringLiteral("notes.gif"), QByteArray("just some text\n")),
       QStringLiteral("Формат изображения не распознан: notes.gif. Читаются PNG, JPEG, BMP и GIF")},
      {dir.filePath(QStringLiteral("gone.png")),
       QStringLiteral("Не удалось открыть файл gone.png")},
  };
  form.history->MarkUnmodified();
  const Puzzle before = puzzle;
  const int steps = form.history->Stack().count();
  for (const Case& c : cases) {
    prompter.AnswerOpenFile(c.path).AcceptMessage();
    form.importPictureAction->trigger();
    EXPECT_EQ(prompter.Texts().back(), c.message);
  }
  EXPECT_EQ(prompter.Texts().size(), std::size(cases));
  EXPECT_EQ(importDialog.Showings(), 0);
  EXPECT_EQ(form.history->Stack().count(), steps);
  EXPECT_FALSE(form.history->IsModified());
  EXPECT_EQ(puzzle.Picture, before.Picture);
  EXPECT_EQ(puzzle.Palette, before.Palette);
}

}  // namespace
