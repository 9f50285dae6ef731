// Authoring through the real window, offscreen: clues from the picture and
// the uniqueness check.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <string>
#include <vector>

#include "support/MainWindowFixture.h"
#include "support/PixelCount.h"
#include "ui/EditHistory.h"
#include "ui/StringGrid.h"

namespace {

class AuthoringTest : public MainWindowFixture {
 protected:
  // Picture rows as text: '.' background, '?' undetermined, digits colours.
  void DrawPicture(const std::vector<std::string>& rows) {
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) {
        const char ch = rows[r][c];
        puzzle.Picture[r][c] = ch == '.'   ? kBackground
                               : ch == '?' ? kUndetermined
                                           : static_cast<std::uint8_t>(ch - '0');
      }
  }
  // A row's clue cells as the grid shows them: "text/colour", "-" when empty.
  std::string RowClues(int row) const {
    std::string line;
    for (int k = 0; k < puzzle.RowClueDepth; ++k) {
      const QString text = form.rowClueGrid->Cell(k, row);
      line += (k ? " " : "") + (text.isEmpty() ? std::string("-")
                                               : text.toStdString() + "/" +
                                                     std::to_string(puzzle.RowColors[row][k]));
    }
    return line;
  }
  std::string ColClues(int col) const {
    std::string line;
    for (int k = 0; k < puzzle.ColumnClueDepth; ++k) {
      const QString text = form.columnClueGrid->Cell(col, k);
      line += (k ? " " : "") + (text.isEmpty() ? std::string("-")
                                               : text.toStdString() + "/" +
                                                     std::to_string(puzzle.ColColors[k][col]));
    }
    return line;
  }
};

TEST_F(AuthoringTest, CluesFromPictureFillTheGridsAsOneUndoStep) {
  form.history->Edit(QStringLiteral("Рисунок"), [&] {
    Reshape(3, 4, 1, 1);
    puzzle.ColorCount = 3;
    form.rowClueGrid->SetCell(0, 2, QStringLiteral("7"));  // an old clue that must go
    DrawPicture({"1122", "....", "2?.1"});
  });
  const int steps = form.history->Stack().count();
  form.cluesFromPictureAction->trigger();

  EXPECT_EQ(puzzle.RowClueDepth, 2);
  EXPECT_EQ(puzzle.ColumnClueDepth, 2);
  EXPECT_EQ(RowClues(0), "2/1 2/2");
  EXPECT_EQ(RowClues(1), "- -");
  EXPECT_EQ(RowClues(2), "1/2 1/1");
  EXPECT_EQ(ColClues(0), "1/1 1/2");
  EXPECT_EQ(ColClues(1), "- 1/1");
  EXPECT_EQ(ColClues(2), "- 1/2");
  EXPECT_EQ(ColClues(3), "1/2 1/1");
  EXPECT_EQ(form.rowClueGrid->ColCount(), 2);
  EXPECT_EQ(form.history->Stack().count(), steps + 1);
  EXPECT_TRUE(form.history->IsModified());

  form.undoAction->trigger();
  EXPECT_EQ(puzzle.RowClueDepth, 1);
  EXPECT_EQ(form.rowClueGrid->Cell(0, 2), QStringLiteral("7"));
  EXPECT_EQ(form.rowClueGrid->Cell(0, 0), QString());
}

// The picture of a puzzle with exactly two solutions, and where the other
// one differs from it.
const std::vector<std::string> kTwoFirst = {".111", ".1..", ".11.", "11.."};
const std::vector<std::string> kTwoSecond = {".111", ".1..", "11..", ".11."};

TEST_F(AuthoringTest, CheckOfTwoSolutionsMarksWhereTheyDifferUntilTheNextEdit) {
  form.history->Edit(QStringLiteral("Рисунок"), [&] {
    Reshape(4, 4, 1, 1);
    DrawPicture(kTwoSecond);
  });
  form.cluesFromPictureAction->trigger();
  form.clearAction->trigger();
  form.history->MarkUnmodified();
  const Puzzle before = puzzle;
  const int steps = form.history->Stack().count();

  prompter.AcceptMessage();
  form.checkUniquenessAction->trigger();
  EXPECT_EQ(prompter.Texts(), std::vector<QString>{QStringLiteral("Решений несколько")});
  // Nothing stored changed: no step, not modified, same clues and picture.
  EXPECT_EQ(form.history->Stack().count(), steps);
  EXPECT_FALSE(form.history->IsModified());
  EXPECT_EQ(puzzle.Picture, before.Picture);
  EXPECT_EQ(puzzle.RowNumbers, before.RowNumbers);
  EXPECT_EQ(puzzle.ColNumbers, before.ColNumbers);

  // The cells the two solutions differ in, whichever of them came first.
  std::vector<std::pair<int, int>> expected;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (kTwoFirst[r][c] != kTwoSecond[r][c]) expected.emplace_back(r, c);
  EXPECT_EQ(form.MarkedDifferingCells(), expected);

  // The picture shows a solution, framed in red where the other differs.
  const QColor red(255, 0, 0);
  const QImage shot = Shot(form.pictureGrid);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const QRect cell = form.pictureGrid->CellRect(c, r);
      const bool marked = kTwoFirst[r][c] != kTwoSecond[r][c];
      EXPECT_EQ(CountPixels(shot, cell, red) > 0, marked) << r << "," << c;
      if (!marked && kTwoFirst[r][c] == '1') {
        EXPECT_EQ(CountPixels(shot, cell, Qt::black), cell.width() * cell.height()) << r << c;
      }
    }

  // The next edit drops the marks.
  form.history->Edit(QStringLiteral("Клетка"), [&] { puzzle.Picture[0][0] = kBackground; });
  EXPECT_TRUE(form.MarkedDifferingCells().empty());
  EXPECT_EQ(CountPixels(Shot(form.pictureGrid), form.pictureGrid->CellRect(0, 2), red), 0);
}

TEST_F(AuthoringTest, CheckTellsUniqueNoneAndTheContradiction) {
  struct Case {
    std::vector<std::string> picture;            // clues from it, then the check
    std::vector<std::pair<int, int>> clueEdits;  // row clue cells (row, new number)
    QString message;
  };
  const Case cases[] = {
      {{"1.", "11"}, {}, QStringLiteral("Решение единственное")},
      // The check solves with the fast engine, which meets the contradiction
      // in the column here.
      {{"11", "1."}, {{1, 2}}, QStringLiteral("Решений нет: столбец 1, отрезок 0")},
      {{"11", "1."}, {{0, 1}}, QStringLiteral("Решений нет: столбец 1, отрезок 0")},
  };
  for (const Case& c : cases) {
    form.history->Edit(QStringLiteral("Рисунок"), [&] {
      Reshape(static_cast<int>(c.picture.size()), static_cast<int>(c.picture[0].size()), 1, 1);
      DrawPicture(c.picture);
    });
    form.cluesFromPictureAction->trigger();
    for (const auto& [row, number] : c.clueEdits)
      form.rowClueGrid->SetCell(puzzle.RowClueDepth - 1, row, QString::number(number));
    form.clearAction->trigger();
    const ByteGrid cleared = puzzle.Picture;
    prompter.AcceptMessage();
    form.checkUniquenessAction->trigger();
    EXPECT_EQ(prompter.Texts().back().toStdString(), c.message.toStdString());
    EXPECT_EQ(puzzle.Picture, cleared);
    EXPECT_TRUE(form.MarkedDifferingCells().empty());
  }
}

// A published puzzle whose solutions differ in two swaps: the check of the
// opened file marks the cells where the first two solutions the fast engine
// finds differ. Which two come first is the engine's own order, so the
// marks are one swap or both, each swap whole.
TEST_F(AuthoringTest, CheckOfAnOpenedFileWithSeveralSolutions) {
  const QString path = QStringLiteral(TESSELLON_SHARED_DIR "/corpus/tsn/pynogram__xmas.tsn");
  if (!QFileInfo::exists(path)) GTEST_SKIP() << "no corpus";
  ASSERT_TRUE(form.openPath(path));
  prompter.AcceptMessage();
  form.checkUniquenessAction->trigger();
  EXPECT_EQ(prompter.Texts(), std::vector<QString>{QStringLiteral("Решений несколько")});
  using Cells = std::vector<std::pair<int, int>>;
  const Cells upperSwap = {{11, 15}, {11, 16}, {11, 17}, {11, 18},
                           {13, 15}, {13, 16}, {13, 17}, {13, 18}};
  const Cells lowerSwap = {{18, 8}, {18, 9}, {19, 8}, {19, 9}};
  Cells bothSwaps = upperSwap;
  bothSwaps.insert(bothSwaps.end(), lowerSwap.begin(), lowerSwap.end());
  const Cells marked = form.MarkedDifferingCells();
  EXPECT_TRUE(marked == upperSwap || marked == lowerSwap || marked == bothSwaps)
      << marked.size() << " cells marked";
  EXPECT_FALSE(form.history->IsModified());
}

}  // namespace
