// Drawing mode through the real window, offscreen: strokes of the mouse on
// the picture grid, each one undo step.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "support/MainWindowFixture.h"
#include "ui/EditHistory.h"
#include "ui/StringGrid.h"

namespace {

class DrawingModeTest : public MainWindowFixture {
 protected:
  DrawingModeTest() {
    form.history->Edit(QStringLiteral("Рисунок"), [&] {
      Reshape(4, 5, 1, 1);
      puzzle.ColorCount = 3;
      MarkAllUndetermined(puzzle);
    });
  }

  QPoint CentreOf(int col, int row) const { return form.pictureGrid->CellRect(col, row).center(); }
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent e(type, at, form.pictureGrid->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(form.pictureGrid, &e);
  }
  // Press in the first cell, move through the others, release in the last.
  void Stroke(const std::vector<QPoint>& cells, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Send(QEvent::MouseButtonPress, CentreOf(cells[0].x(), cells[0].y()), button, button, modifiers);
    for (const QPoint& c : cells)
      Send(QEvent::MouseMove, CentreOf(c.x(), c.y()), Qt::NoButton, button);
    const QPoint end = cells.back();
    Send(QEvent::MouseButtonRelease, CentreOf(end.x(), end.y()), button, Qt::NoButton);
  }
  std::vector<std::string> Picture() const {
    std::vector<std::string> rows;
    for (const ByteRow& row : puzzle.Picture) {
      std::string line;
      for (std::uint8_t v : row) line += v == kUndetermined ? '?' : v == 0 ? '.' : char('0' + v);
      rows.push_back(line);
    }
    return rows;
  }
};

TEST_F(DrawingModeTest, OffByDefaultAClickChangesNothing) {
  EXPECT_TRUE(form.drawModeAction->isCheckable());
  EXPECT_FALSE(form.drawModeAction->isChecked());
  Stroke({{0, 0}, {3, 0}});
  EXPECT_EQ(Picture(), std::vector<std::string>(4, "?????"));
}

TEST_F(DrawingModeTest, StrokesKeepToTheirLineAndAreOneUndoStepEach) {
  form.drawModeAction->trigger();
  const int steps = form.history->Stack().count();
  // Along the row it started in, though the pointer drifts down; cells a
  // fast pointer skipped are painted too.
  Stroke({{1, 1}, {2, 1}, {3, 2}, {4, 3}});
  EXPECT_EQ(Picture(), (std::vector<std::string>{"?????", "?1111", "?????", "?????"}));
  // Right button: background, down the column it started in.
  Stroke({{2, 0}, {2, 1}, {1, 3}}, Qt::RightButton);
  EXPECT_EQ(Picture(), (std::vector<std::string>{"??.??", "?1.11", "??.??", "??.??"}));
  // Shift+click clears to undetermined.
  Stroke({{2, 1}}, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(Picture(), (std::vector<std::string>{"??.??", "?1?11", "??.??", "??.??"}));
  EXPECT_EQ(form.history->Stack().count(), steps + 3);

  form.undoAction->trigger();
  form.undoAction->trigger();
  EXPECT_EQ(Picture(), (std::vector<std::string>{"?????", "?1111", "?????", "?????"}));
  form.undoAction->trigger();
  EXPECT_EQ(Picture(), std::vector<std::string>(4, "?????"));
}

TEST_F(DrawingModeTest, LeftButtonPaintsTheCurrentColour) {
  form.drawModeAction->trigger();
  settings.CurrentColor = 2;
  Stroke({{0, 3}, {1, 3}});
  EXPECT_EQ(Picture()[3], "22???");
  // A current colour the palette no longer has paints colour 1.
  settings.CurrentColor = 7;
  Stroke({{4, 0}});
  EXPECT_EQ(Picture()[0], "????1");
}

}  // namespace
