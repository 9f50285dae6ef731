/*
 * Pins down the main window's fixed look and its locked state during a search: exact pixel
 * geometry, status texts, menu captions, shortcuts and mnemonics. The tests share the form,
 * settings and puzzle that the fixture builds anew for each of them, so a change made in one does
 * not reach the next. Where a layout depends on the window being shown or resized, the event loop
 * runs before the sizes are read. The later tests switch the search state on and off through
 * SetSearchControls() and look at what is hidden, disabled or refused meanwhile.
 */
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QShortcut>

#include "support/MainWindowFixture.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"

namespace {
// One row of the geometry table: the counts go to Reshape(), cellSize goes to the settings, and
// the rectangles are the expected geometry() of the three grids, relative to their parent.
struct LayoutCase {
  int rows, cols, clueRows, clueCols, cellSize;
  QRect rowClues, colClues, picture;
};
}  // namespace

using MainWindowLayoutTest = MainWindowFixture;

// The position and IntroPending are read before show(), because showing the window can activate it
// and so change the flag. The size of the central widget is read only after the event loop has
// run, when the layout has settled.
TEST_F(MainWindowLayoutTest, FirstStartShowsTheDesignedWindowAndStartupPuzzle) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Тесселлон"));
  EXPECT_EQ(form.pos(), QPoint(237, 137));
  EXPECT_TRUE(settings.IntroPending);  // the first activation will clear it
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.centralWidget()->size(), QSize(535, 361));
  EXPECT_EQ(puzzle.RowCount, 8);
  EXPECT_EQ(puzzle.ColCount, 10);
  EXPECT_EQ(puzzle.ColumnClueDepth, 3);
  EXPECT_EQ(puzzle.RowClueDepth, 4);
  // Indices count from 0, so [7][9] is the last cell of the 8 x 10 picture.
  EXPECT_EQ(puzzle.Picture[7][9], kUndetermined);
  EXPECT_EQ(settings.CellSize, 8);
}

TEST_F(MainWindowLayoutTest, GridsFollowCountsAndCellSize) {
  // Each cell takes CellSize + 1 pixels and the grids start at (8, 8). In the first case the step
  // is 9: four clue columns are 36 wide, so the picture starts at x = 8 + 36 = 44; three clue rows
  // are 27 high, so it starts at y = 8 + 27 = 35; it measures 10 * 9 = 90 by 8 * 9 = 72. With cell
  // size 0 the step is still 1, so no grid collapses to nothing.
  const LayoutCase cases[] = {
      {8, 10, 3, 4, 8, {8, 35, 36, 72}, {44, 8, 90, 27}, {44, 35, 90, 72}},
      {8, 10, 3, 4, 0, {8, 11, 4, 8}, {12, 8, 10, 3}, {12, 11, 10, 8}},
      {1, 1, 1, 1, 20, {8, 29, 21, 21}, {29, 8, 21, 21}, {29, 29, 21, 21}},
      {127, 127, 2, 5, 8, {8, 26, 45, 1143}, {53, 8, 1143, 18}, {53, 26, 1143, 1143}},
  };
  for (const LayoutCase& c : cases) {
    // Adds the case's numbers to every failure inside this pass of the loop; without it a wrong
    // rectangle would not tell which case it belongs to.
    SCOPED_TRACE(testing::Message() << c.rows << "x" << c.cols << " clues " << c.clueRows << "/"
                                    << c.clueCols << " cell " << c.cellSize);
    // The cell size has to be in place before Reshape(), the last call before the geometry is
    // read.
    settings.CellSize = c.cellSize;
    Reshape(c.rows, c.cols, c.clueRows, c.clueCols);
    EXPECT_EQ(form.rowClueGrid->geometry(), c.rowClues);
    EXPECT_EQ(form.columnClueGrid->geometry(), c.colClues);
    EXPECT_EQ(form.pictureGrid->geometry(), c.picture);
    EXPECT_EQ(form.rowClueGrid->ColCount(), c.clueCols);
    EXPECT_EQ(form.rowClueGrid->RowCount(), c.rows);
    EXPECT_EQ(form.columnClueGrid->ColCount(), c.cols);
    EXPECT_EQ(form.columnClueGrid->RowCount(), c.clueRows);
    EXPECT_EQ(form.pictureGrid->ColCount(), c.cols);
    EXPECT_EQ(form.pictureGrid->RowCount(), c.rows);
  }
}

// Both widgets keep their distance from the bottom edge. At 535 x 361 the bar starts at 361 - 19 =
// 342 and the button at 361 - 47 = 314, 73 from the right edge. The button is placed even while
// hidden.
TEST_F(MainWindowLayoutTest, StatusBarAndCancelButtonKeepToTheBottomWhenResized) {
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.statusPanels->geometry(), QRect(0, 342, 535, 19));
  EXPECT_EQ(form.cancelSearchButton->geometry(), QRect(462, 314, 60, 25));
  EXPECT_FALSE(form.cancelSearchButton->isVisible());
  EXPECT_EQ(form.cancelSearchButton->text(), QStringLiteral("Cancel"));
  const QRect picture = form.pictureGrid->geometry();
  // The menu bar keeps its height, so the central widget grows by the same 100 x 50, to 635 x 411.
  // The bar then starts at 411 - 19 = 392 and the button at (635 - 73, 411 - 47) = (562, 364).
  form.resize(form.width() + 100, form.height() + 50);
  QApplication::processEvents();
  EXPECT_EQ(form.statusPanels->geometry(), QRect(0, 392, 635, 19));
  EXPECT_EQ(form.cancelSearchButton->pos(), QPoint(562, 364));
  EXPECT_EQ(form.pictureGrid->geometry(), picture);
}

// The texts and widths have to be checked before the Shot() near the end, since that painting
// changes panel 2.
TEST_F(MainWindowLayoutTest, StatusPanelsAtStart) {
  const std::vector<QString> texts{QStringLiteral("Время:"), QStringLiteral("Найдено вариантов:"),
                                   QStringLiteral("Текущий цвет:"), QString(), QString()};
  ASSERT_EQ(form.statusPanels->PanelCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(form.statusPanels->PanelText(i), texts[i]) << i;
  EXPECT_EQ(form.statusPanels->PanelRect(3).width(), 20 - 4);  // less its frame and gap
  // Every text a panel shows fits its width, the longest time included.
  const QFontMetrics metrics(form.statusPanels->font());
  // Pairs of panel index and text. Panels 3 and 4 start without text and are left out.
  const std::vector<std::pair<int, QString>> longest{{0, QStringLiteral("Время: 99999 мсек")},
                                                     {1, QStringLiteral("Найдено вариантов: 999")},
                                                     {2, QStringLiteral("Текущий цвет:")}};
  for (const auto& [panel, text] : longest)
    EXPECT_LE(metrics.horizontalAdvance(text) + 2, form.statusPanels->PanelRect(panel).width())
        << panel;
  // Painting the swatch with colour assignment off empties panel 2.
  Shot(form.statusPanels);
  EXPECT_EQ(form.statusPanels->PanelText(2), QString());
}

// Measures the ink and not the advance width, which also counts the blank space beside the glyphs
// and could exceed the cell although the digits themselves fit.
TEST_F(MainWindowLayoutTest, TwoDigitCluesFitTheDefaultCell) {
  // The ink of the widest two digits, drawn from the cell's left edge.
  for (StringGrid* grid : {form.rowClueGrid, form.columnClueGrid})
    EXPECT_LE(QFontMetrics(grid->font()).tightBoundingRect(QStringLiteral("88")).width(),
              settings.CellSize)
        << grid->objectName().toStdString();
}

TEST_F(MainWindowLayoutTest, MenuCaptionsShortcutsAndChecks) {
  const QList<QAction*> menus = form.TopLevelMenus();
  QStringList captions;
  for (QAction* m : menus) captions << m->text();
  EXPECT_EQ(captions, (QStringList{"&Файл", "&Вид", "&Рисунок", "&Настройки", "&Помощь"}));
  // Compares the actions themselves, so the menu bar must hold exactly these menus in this order
  // and nothing besides.
  EXPECT_EQ(form.menuBar()->actions(), menus);

  // Each menu's items in order: object name, caption ("-" separator), shortcut.
  struct Item {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
  };
  // The outer index follows the order of the captions above. An empty {} stands for no shortcut,
  // and separators are held to that too.
  const std::vector<std::vector<Item>> items{
      {{"openAction", "&Открыть", Qt::Key_F3},
       {"saveAction", "&Сохранить", Qt::Key_F2},
       {"exportXmlAction", "&Экспорт в XML", {}},
       {"importPictureAction", "&Импорт рисунка…", {}},
       {"exportPictureAction", "Экспорт &рисунка…", {}},
       {"printAction", "Пе&чать…", QKeySequence(Qt::CTRL | Qt::Key_P)},
       {"recentFilesAction", "&Последние файлы", {}},
       {"fileSeparator", "-", {}},
       {"quitAction", "&Выход", Qt::Key_F10}},
      {{"cellSizeAction", "&Размер клетки", {}},
       {"gridSizeAction", "&Кол-во клеток", {}},
       {"viewSeparator", "-", {}},
       {"paletteAction", "&Палитра", {}},
       {"viewExtrasSeparator", "-", {}},
       {"fitToWindowAction", "По размеру &окна", {}},
       {"fiveCellLinesAction", "&Линии через 5 клеток", {}}},
      {{"buildAction", "&Построить", Qt::Key_F9},
       {"newAction", "&Новый", {}},
       {"clearAction", "&Очистить", Qt::Key_F8},
       {"traceAction", "&Трассировка", Qt::Key_F7},
       {"enterNumbersAction", "&Ввести числа", {}},
       {"pictureSeparator", "-", {}},
       {"colorAssignmentAction", "&Задание цвета", {}},
       {"changeCurrentColorAction", "&Изменить текущий цвет", {}},
       {"authoringSeparator", "-", {}},
       {"cluesFromPictureAction", "&Условие по рисунку", {}},
       {"checkUniquenessAction", "Проверить о&днозначность", {}},
       {"drawModeAction", "Ри&совать", {}},
       {"undoSeparator", "-", {}},
       {"undoAction", "Отм&енить", QKeySequence(Qt::CTRL | Qt::Key_Z)},
       {"redoAction", "Повто&рить", QKeySequence(Qt::CTRL | Qt::Key_Y)}},
      {{"algorithmAction", "&Алгоритм", {}}, {"introAction", "&Заставка", {}}},
      {{"aboutAction", "&О программе", Qt::Key_F1}},
  };
  for (int m = 0; m < 5; ++m) {
    const QList<QAction*> actions = menus[m]->menu()->actions();
    // Stops the test on a different item count, because the loop below indexes actions by the size
    // of the expected list.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(items[m].size())) << m;
    for (size_t i = 0; i < items[m].size(); ++i) {
      const Item& want = items[m][i];
      QAction* a = actions[static_cast<qsizetype>(i)];
      EXPECT_EQ(a->objectName(), QString::fromLatin1(want.name));
      if (QString::fromUtf8(want.caption) == "-")
        EXPECT_TRUE(a->isSeparator()) << want.name;
      else
        EXPECT_EQ(a->text(), QString::fromUtf8(want.caption)) << want.name;
      EXPECT_EQ(a->shortcut(), want.shortcut) << want.name;
    }
  }
  EXPECT_TRUE(form.fiveCellLinesAction->isCheckable());
  EXPECT_FALSE(form.fiveCellLinesAction->isChecked());
  EXPECT_FALSE(form.recentFilesMenu->menuAction()->isEnabled()) << "no file opened yet";
  EXPECT_TRUE(form.colorAssignmentAction->isCheckable());
  EXPECT_FALSE(form.colorAssignmentAction->isChecked());
  EXPECT_TRUE(form.introAction->isChecked());
  EXPECT_FALSE(form.changeCurrentColorAction->isEnabled());
  // The item must also be reachable by its object name, and the lookup has to give the very same
  // object as the member.
  EXPECT_EQ(form.findChild<QAction*>(QStringLiteral("buildAction")), form.buildAction);
}

// Alt with a letter reaches every menu and, inside an open menu, every item:
// the letters differ within the menu bar and within each menu, and none of
// them is taken by a shortcut of its own.
TEST_F(MainWindowLayoutTest, EveryMenuAndItemHasItsOwnMnemonic) {
  // Takes the character after the first '&' in upper case, so "Пе&чать…" gives 'Ч' and letters
  // differing only in case collide. Without '&', or with nothing after it, the result is a null
  // QChar, which the check below rejects.
  const auto mnemonic = [](const QAction* a) {
    const QString text = a->text();
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at < 0 || at + 1 >= text.size() ? QChar() : text.at(at + 1).toUpper();
  };
  // The first level is the menu bar, followed by one level for each menu. Letters are compared
  // within a level only: 'П' may serve both "&Помощь" in the bar and "&Последние файлы" in a menu.
  std::vector<QList<QAction*>> levels{form.TopLevelMenus()};
  for (QAction* m : form.TopLevelMenus()) levels.push_back(m->menu()->actions());
  for (const QList<QAction*>& level : levels) {
    QSet<QChar> seen;
    for (const QAction* a : level) {
      if (a->isSeparator()) continue;
      const QChar letter = mnemonic(a);
      EXPECT_FALSE(letter.isNull()) << a->text().toStdString();
      EXPECT_FALSE(seen.contains(letter)) << a->text().toStdString();
      seen.insert(letter);
      for (const QKeySequence& key : a->shortcuts())
        EXPECT_FALSE(key[0].keyboardModifiers() & Qt::AltModifier) << a->text().toStdString();
    }
  }
}

TEST_F(MainWindowLayoutTest, SearchHidesMenusAndStopsTheirShortcuts) {
  form.show();
  QApplication::processEvents();
  // Mapped to the window's coordinates, because geometry() is relative to the parent and would
  // miss a shift of the widgets that hold the grid.
  const QPoint pictureBefore = form.pictureGrid->mapTo(&form, QPoint(0, 0));
  form.SetSearchControls(true);
  QApplication::processEvents();
  EXPECT_EQ(form.pictureGrid->mapTo(&form, QPoint(0, 0)), pictureBefore)
      << "the grids stay where they are while the menus are hidden";
  EXPECT_TRUE(form.cancelSearchButton->isVisibleTo(&form));
  for (QAction* m : form.TopLevelMenus()) EXPECT_FALSE(m->isVisible()) << m->text().toStdString();
  EXPECT_FALSE(form.clearAction->isEnabled());
  EXPECT_FALSE(form.quitAction->isEnabled());
  EXPECT_FALSE(form.zoomInAction->isEnabled()) << "zoom keys are locked with the menus";
  form.SetSearchControls(false);
  EXPECT_FALSE(form.cancelSearchButton->isVisibleTo(&form));
  for (QAction* m : form.TopLevelMenus()) EXPECT_TRUE(m->isVisible());
  // Leaving the search state gives each item back the state it had; it does not simply enable them
  // all.
  EXPECT_TRUE(form.clearAction->isEnabled());
  EXPECT_FALSE(form.changeCurrentColorAction->isEnabled());  // was disabled before the search
}

// Emitting activated() runs the connected code directly, without a key press and whatever the
// shortcut's own enabled state. The first emit therefore shows that the handler itself leaves a
// hidden button alone.
TEST_F(MainWindowLayoutTest, EscPressesCancelOnlyWhileItIsShown) {
  QShortcut* escape = nullptr;
  for (QShortcut* s : form.findChildren<QShortcut*>())
    if (s->key() == QKeySequence(Qt::Key_Escape)) escape = s;
  ASSERT_NE(escape, nullptr);
  int clicks = 0;
  QObject::connect(form.cancelSearchButton, &QPushButton::clicked, [&clicks] { ++clicks; });
  form.show();
  emit escape->activated();
  EXPECT_EQ(clicks, 0);
  form.SetSearchControls(true);
  emit escape->activated();
  EXPECT_EQ(clicks, 1);
  form.SetSearchControls(false);
}

TEST_F(MainWindowLayoutTest, ClosingIsRefusedDuringTheSearchAndFreesThePuzzleOtherwise) {
  form.show();
  form.SetSearchControls(true);
  // close() returns false when the window refuses the close event, and the puzzle must then still
  // be whole.
  EXPECT_FALSE(form.close());
  EXPECT_FALSE(puzzle.Picture.empty());
  form.SetSearchControls(false);
  EXPECT_TRUE(form.close());
  // The matrices are emptied by the accepted close, while the form object lives on and can still
  // be asked to paint.
  EXPECT_TRUE(puzzle.Picture.empty());
  // Painting after the release must not touch the released matrices.
  Shot(form.rowClueGrid);
  Shot(form.pictureGrid);
}
