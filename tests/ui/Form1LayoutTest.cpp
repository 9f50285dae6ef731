/*
 * Checks the main window as the user meets it: where its grids, status bar and Cancel button lie,
 * how the menus are built, and what the search state locks. The tests share a fixture that
 * supplies the form along with the puzzle jp and the settings. A test changes one of these, lets
 * Qt process its events where layout or visibility matters, and reads the widgets back.
 * SetSearchControls switches the search state on and off without a search being started here.
 */
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include "support/Form1Fixture.h"
#include "ui/TStatusBar.h"
#include "ui/TStringGrid.h"

namespace {
// One puzzle shape and the geometry it must give, with a margin of 8 and one line pixel added to
// each cell. In the first case cell size 8 makes a pitch of 9: 4 clue columns are 36 wide and 3
// clue rows 27 high, so the picture starts at 8 + 36 = 44 across and 8 + 27 = 35 down.
struct LayoutCase {
  int rows, cols, drows, dcols, cellSize;
  // Written as x, y, width, height. rowClues shares y and height with picture, colClues shares x
  // and width, which keeps the clues beside their lines.
  QRect rowClues, colClues, picture;
};
}  // namespace

using Form1LayoutTest = Form1Fixture;

TEST_F(Form1LayoutTest, FirstStartWindow) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Тесселлон"));
  EXPECT_EQ(form.pos(), QPoint(237, 137));
  EXPECT_TRUE(settings.IntroPending);  // the first activation will clear it
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.centralWidget()->size(), QSize(535, 361));
  EXPECT_EQ(jp.RowCount, 8);
  EXPECT_EQ(jp.ColCount, 10);
  EXPECT_EQ(jp.DRowCount, 3);
  EXPECT_EQ(jp.DColCount, 4);
  // Row 7, column 9 is the last cell of the 8 x 10 shape.
  EXPECT_EQ(jp.Picture[7][9], kUndetermined);
  EXPECT_EQ(settings.CellSize, 8);
}

TEST_F(Form1LayoutTest, GridsFollowCountsAndCellSize) {
  // Cell size 0 still leaves the line pixel, so ten columns are 10 wide; 127 columns at size 8
  // take 127 * 9 = 1143.
  const LayoutCase cases[] = {
      {8, 10, 3, 4, 8, {8, 35, 36, 72}, {44, 8, 90, 27}, {44, 35, 90, 72}},
      {8, 10, 3, 4, 0, {8, 11, 4, 8}, {12, 8, 10, 3}, {12, 11, 10, 8}},
      {1, 1, 1, 1, 20, {8, 29, 21, 21}, {29, 8, 21, 21}, {29, 29, 21, 21}},
      {127, 127, 2, 5, 8, {8, 26, 45, 1143}, {53, 8, 1143, 18}, {53, 26, 1143, 1143}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << "x" << c.cols << " clues " << c.drows << "/"
                                    << c.dcols << " cell " << c.cellSize);
    // Set before the reshape, because nothing else lays the grids out before their geometry is
    // read.
    settings.CellSize = c.cellSize;
    Reshape(c.rows, c.cols, c.drows, c.dcols);
    EXPECT_EQ(form.StringGrid1->geometry(), c.rowClues);
    EXPECT_EQ(form.StringGrid2->geometry(), c.colClues);
    EXPECT_EQ(form.StringGrid3->geometry(), c.picture);
    EXPECT_EQ(form.StringGrid1->ColCount(), c.dcols);
    EXPECT_EQ(form.StringGrid1->RowCount(), c.rows);
    EXPECT_EQ(form.StringGrid2->ColCount(), c.cols);
    EXPECT_EQ(form.StringGrid2->RowCount(), c.drows);
    EXPECT_EQ(form.StringGrid3->ColCount(), c.cols);
    EXPECT_EQ(form.StringGrid3->RowCount(), c.rows);
  }
}

TEST_F(Form1LayoutTest, StatusBarAndCancelButtonKeepToTheBottomWhenResized) {
  form.show();
  QApplication::processEvents();
  // The bar ends at 342 + 19 = 361, the bottom of the central area. The button ends 3 pixels above
  // the bar and 13 from the right edge, and is placed even while hidden.
  EXPECT_EQ(form.StatusBar1->geometry(), QRect(0, 342, 535, 19));
  EXPECT_EQ(form.Button1->geometry(), QRect(462, 314, 60, 25));
  EXPECT_FALSE(form.Button1->isVisible());
  EXPECT_EQ(form.Button1->text(), QStringLiteral("Cancel"));
  const QRect picture = form.StringGrid3->geometry();
  // Growing by 100 and 50 must move the button by exactly that, while the picture stays anchored
  // at the top left.
  form.resize(form.width() + 100, form.height() + 50);
  QApplication::processEvents();
  EXPECT_EQ(form.StatusBar1->geometry(), QRect(0, 392, 635, 19));
  EXPECT_EQ(form.Button1->pos(), QPoint(562, 364));
  EXPECT_EQ(form.StringGrid3->geometry(), picture);
}

TEST_F(Form1LayoutTest, StatusPanelsAtStart) {
  const std::vector<QString> texts{QStringLiteral("Время:"), QStringLiteral("Найдено вариантов:"),
                                   QStringLiteral("Текущий цвет:"), QString(), QString()};
  ASSERT_EQ(form.StatusBar1->PanelCount(), 5);
  // Read before the bar is painted, since painting changes panel 2.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(form.StatusBar1->PanelText(i), texts[i]) << i;
  EXPECT_EQ(form.StatusBar1->PanelRect(3).width(), 20 - 4);  // less its frame and gap
  // Every text a panel shows fits its width, the longest time included.
  const QFontMetrics metrics(form.StatusBar1->font());
  const std::vector<std::pair<int, QString>> longest{
      {0, QStringLiteral("Время: 99999 мсек")},
      {1, QStringLiteral("Найдено вариантов: 999")},
      {2, QStringLiteral("Текущий цвет:")}};
  for (const auto& [panel, text] : longest)
    EXPECT_LE(metrics.horizontalAdvance(text) + 2, form.StatusBar1->PanelRect(panel).width()) << panel;
  // Painting the swatch with colour assignment off empties panel 2.
  Shot(form.StatusBar1);
  EXPECT_EQ(form.StatusBar1->PanelText(2), QString());
}

TEST_F(Form1LayoutTest, TwoDigitCluesFitTheDefaultCell) {
  // The ink of the widest two digits, drawn from the cell's left edge.
  for (TStringGrid* grid : {form.StringGrid1, form.StringGrid2})
    EXPECT_LE(QFontMetrics(grid->font()).tightBoundingRect(QStringLiteral("88")).width(),
              settings.CellSize)
        << grid->objectName().toStdString();
}

TEST_F(Form1LayoutTest, MenuCaptionsShortcutsAndChecks) {
  const QList<QAction*> menus = form.TopLevelMenus();
  QStringList captions;
  for (QAction* m : menus) captions << m->text();
  EXPECT_EQ(captions, (QStringList{"Файл", "Вид", "Рисунок", "Настройки", "Помощь"}));
  EXPECT_EQ(form.menuBar()->actions(), menus);

  // Each menu's items in order: object name, caption ("-" separator), shortcut.
  struct Item {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
  };
  const std::vector<std::vector<Item>> items{
      {{"N4", "Открыть", Qt::Key_F3}, {"N6", "Сохранить", Qt::Key_F2},
       {"ExportXmlItem", "Экспорт в XML", {}}, {"N7", "-", {}},
       {"N8", "Выход", Qt::Key_F10}},
      {{"N9", "Размер клетки", {}}, {"N10", "Кол-во клеток", {}}, {"N12", "-", {}},
       {"N14", "Палитра", {}}},
      {{"N13", "Построить", Qt::Key_F9}, {"N5", "Новый", {}}, {"N3", "Очистить", Qt::Key_F8},
       {"N22", "Трассировка", Qt::Key_F7}, {"N23", "Ввести числа", {}}, {"N15", "-", {}},
       {"N16", "Задание цвета", {}}, {"N24", "Изменить текущий цвет", {}}},
      {{"N19", "Алгоритм", {}}, {"N25", "Заставка", {}}},
      {{"N21", "О программе", Qt::Key_F1}},
  };
  for (int m = 0; m < 5; ++m) {
    const QList<QAction*> actions = menus[m]->menu()->actions();
    // Stops the test on a mismatch, because the loop below indexes actions by the expected list's
    // positions.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(items[m].size())) << m;
    for (size_t i = 0; i < items[m].size(); ++i) {
      const Item& want = items[m][i];
      QAction* a = actions[static_cast<qsizetype>(i)];
      EXPECT_EQ(a->objectName(), QString::fromLatin1(want.name));
      if (QString::fromUtf8(want.caption) == "-")
        EXPECT_TRUE(a->isSeparator()) << want.name;
      else
        EXPECT_EQ(a->text(), QString::fromUtf8(want.caption)) << want.name;
      // Runs for separators too, which must have no shortcut.
      EXPECT_EQ(a->shortcut(), want.shortcut) << want.name;
    }
  }
  EXPECT_TRUE(form.N16->isCheckable());
  EXPECT_FALSE(form.N16->isChecked());
  EXPECT_TRUE(form.N25->isChecked());
  EXPECT_FALSE(form.N24->isEnabled());
  EXPECT_EQ(form.findChild<QAction*>(QStringLiteral("N13")), form.N13);
}

TEST_F(Form1LayoutTest, SearchHidesMenusAndStopsTheirShortcuts) {
  form.show();
  QApplication::processEvents();
  // Taken in the form's coordinates, so a shift of the whole central area would show as well.
  const QPoint pictureBefore = form.StringGrid3->mapTo(&form, QPoint(0, 0));
  form.SetSearchControls(true);
  QApplication::processEvents();
  EXPECT_EQ(form.StringGrid3->mapTo(&form, QPoint(0, 0)), pictureBefore)
      << "the grids stay where they are while the menus are hidden";
  // isVisibleTo asks about the button's own state relative to the form, whether or not the form
  // itself is on screen.
  EXPECT_TRUE(form.Button1->isVisibleTo(&form));
  for (QAction* m : form.TopLevelMenus()) EXPECT_FALSE(m->isVisible()) << m->text().toStdString();
  // N3 has F8 and N8 has F10; a disabled action does not answer its shortcut.
  EXPECT_FALSE(form.N3->isEnabled());
  EXPECT_FALSE(form.N8->isEnabled());
  // Ending the search has to bring back each item's earlier state rather than enable everything,
  // as N24 shows below.
  form.SetSearchControls(false);
  EXPECT_FALSE(form.Button1->isVisibleTo(&form));
  for (QAction* m : form.TopLevelMenus()) EXPECT_TRUE(m->isVisible());
  EXPECT_TRUE(form.N3->isEnabled());
  EXPECT_FALSE(form.N24->isEnabled());  // was disabled before the search
}

TEST_F(Form1LayoutTest, EscPressesCancelOnlyWhileItIsShown) {
  QShortcut* escape = nullptr;
  for (QShortcut* s : form.findChildren<QShortcut*>())
    if (s->key() == QKeySequence(Qt::Key_Escape)) escape = s;
  ASSERT_NE(escape, nullptr);
  int clicks = 0;
  QObject::connect(form.Button1, &QPushButton::clicked, [&clicks] { ++clicks; });
  form.show();
  // Emitting the signal directly needs no keyboard focus. The button is still hidden here, so no
  // click may come of it.
  emit escape->activated();
  EXPECT_EQ(clicks, 0);
  form.SetSearchControls(true);
  emit escape->activated();
  EXPECT_EQ(clicks, 1);
  form.SetSearchControls(false);
}

TEST_F(Form1LayoutTest, ClosingIsRefusedDuringTheSearchAndFreesThePuzzleOtherwise) {
  form.show();
  form.SetSearchControls(true);
  // close() returns false when the window refuses the close event; the puzzle must then still have
  // its matrices.
  EXPECT_FALSE(form.close());
  EXPECT_FALSE(jp.Picture.empty());
  form.SetSearchControls(false);
  EXPECT_TRUE(form.close());
  EXPECT_TRUE(jp.Picture.empty());
  // Painting after the release must not touch the released matrices.
  Shot(form.StringGrid1);
  Shot(form.StringGrid3);
}
