// Authoring through the real window, offscreen: clues from the picture and
// the uniqueness check.
#include <gtest/gtest.h>

#include <QAction>
#include <string>
#include <vector>

#include "support/MainWindowFixture.h"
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

}  // namespace
