// "Экспорт рисунка…" through the real window, offscreen: the PNG and the SVG
// of the puzzle as a solver prints it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>

#include "support/MainWindowFixture.h"
#include "ui/DialogFixture.h"
#include "ui/EditHistory.h"
#include "ui/StringGrid.h"
#include "ui/dialogs/SheetOptionsDialog.h"

namespace {

class PuzzleSheetTest : public MainWindowFixture {
 protected:
  PuzzleSheetTest() {
    form.sheetOptionsDialog = &options;
    // A 3 x 4 picture in two colours, its clues derived from it.
    Reshape(3, 4, 1, 1);
    puzzle.ColorCount = 3;
    puzzle.Palette[2] = MakeColor(200, 30, 40);
    const char* rows[] = {"1122", "2..1", "1111"};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c)
        puzzle.Picture[r][c] = rows[r][c] == '.' ? kBackground : std::uint8_t(rows[r][c] - '0');
    form.cluesFromPictureAction->trigger();
  }
  void Export(const QString& path, int cellSize, bool solution, bool refused = false) {
    prompter.AnswerSaveFile(path);
    options.Then([=](SheetOptionsDialog& d) {
      d.cellSizeSpin->setValue(cellSize);
      d.solutionCheck->setChecked(solution);
      d.accept();
    });
    if (refused) prompter.AcceptMessage();
    form.exportPictureAction->trigger();
  }
  // Every clue number in the grids, as text, sorted.
  std::vector<QString> ClueNumbers() const {
    std::vector<QString> numbers;
    for (const ByteGrid* grid : {&puzzle.RowNumbers, &puzzle.ColNumbers})
      for (const ByteRow& row : *grid)
        for (std::uint8_t n : row)
          if (n) numbers.push_back(QString::number(n));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }

  Driven<SheetOptionsDialog> options{&form};
  QTemporaryDir dir;
};

TEST_F(PuzzleSheetTest, SvgParsesAndHoldsEveryClueNumber) {
  const QString path = dir.filePath(QStringLiteral("sheet.svg"));
  Export(path, 12, false);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  std::vector<QString> texts;
  int rects = 0;
  QString width;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("svg")) width = xml.attributes().value("width").toString();
    if (xml.name() == QLatin1String("rect")) ++rects;
    if (xml.name() == QLatin1String("text")) texts.push_back(xml.readElementText());
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, ClueNumbers());
  // Clue cells and picture cells, the corner left out.
  const int left = puzzle.RowClueDepth, top = puzzle.ColumnClueDepth;
  EXPECT_EQ(rects, top * 4 + 3 * left + 12);
  EXPECT_EQ(width, QString::number((left + 4) * 12 + 1));
}

TEST_F(PuzzleSheetTest, PngShowsClueColoursAndThePictureOnlyWhenAsked) {
  const int left = puzzle.RowClueDepth, top = puzzle.ColumnClueDepth;
  const auto centre = [](int col, int row) { return QPoint(col * 10 + 5, row * 10 + 8); };
  for (bool solution : {false, true}) {
    const QString path = dir.filePath(solution ? QStringLiteral("s.png") : QStringLiteral("p.png"));
    Export(path, 10, solution);
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize((left + 4) * 10 + 1, (top + 3) * 10 + 1));
    // Row 0's last clue is 2 cells of colour 2, in its colour.
    EXPECT_EQ(image.pixelColor(centre(left - 1, top)), QColor(200, 30, 40));
    // Picture cell (row 0, column 0) holds colour 1 (black) only with the solution.
    EXPECT_EQ(image.pixelColor(centre(left, top)),
              solution ? QColor(Qt::black) : QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(centre(left + 1, top + 1)), QColor(Qt::white));
  }
}

TEST_F(PuzzleSheetTest, AClueTextThatIsNoNumberIsNamedAndNothingIsWritten) {
  form.rowClueGrid->SetCell(0, 1, QStringLiteral("x"));
  const QString path = dir.filePath(QStringLiteral("bad.png"));
  Export(path, 10, false, true);
  EXPECT_EQ(prompter.Texts().size(), 1u);
  EXPECT_FALSE(QFile::exists(path));
}

// One page for the puzzle, a second for the solution when asked for.
TEST_F(PuzzleSheetTest, PrintedPdfHasOnePagePerPart) {
  for (bool solution : {false, true}) {
    const QString path =
        dir.filePath(solution ? QStringLiteral("two.pdf") : QStringLiteral("one.pdf"));
    options.Then([=](SheetOptionsDialog& d) {
      // Printing's caption is the longer one.
      EXPECT_LE(d.solutionCheck->sizeHint().width(), d.solutionCheck->width())
          << "cut off: " << d.solutionCheck->text().toStdString();
      d.solutionCheck->setChecked(solution);
      d.accept();
    });
    prompter.AnswerPrinter(path);
    form.printAction->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // Each page object is "/Type /Page" (the page tree is "/Type /Pages").
    int pages = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
         at = pdf.indexOf("/Type /Page", at + 1))
      pages += pdf.mid(at, 12) != "/Type /Pages";
    EXPECT_EQ(pages, solution ? 2 : 1);
  }
}

}  // namespace
