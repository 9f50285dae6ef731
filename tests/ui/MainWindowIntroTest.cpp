// The intro on the real main window: played at the first activation, replayed
// from the about box, and the window given back as it was.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include "intro/AboutDialog.h"
#include "support/MainWindowFixture.h"
#include "support/MouseClick.h"
#include "ui/FakeIntroWindow.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"

namespace {

bool SamePuzzle(const Puzzle& a, const Puzzle& b) {
  return a.RowCount == b.RowCount && a.ColCount == b.ColCount &&
         a.ColumnClueDepth == b.ColumnClueDepth && a.RowClueDepth == b.RowClueDepth &&
         a.RowNumbers == b.RowNumbers && a.ColNumbers == b.ColNumbers &&
         a.ColorCount == b.ColorCount && a.Palette == b.Palette && a.RowColors == b.RowColors &&
         a.ColColors == b.ColColors && a.Picture == b.Picture;
}

int CountColor(const QImage& image, QRgb color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += (image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
  return n;
}

// Lets the event loop run until `done` holds or a generous deadline passes.
template <typename Done>
bool WaitFor(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// What the main window looks like while the intro stands between phases 1
// and 2 (the 300 ms pause).
struct StageSnapshot {
  bool taken = false;
  QRect frame;
  QRect inner;
  bool menusVisible = true;
  bool menuBarVisible = true;
  bool anyGridVisible = true;
  bool anyMenuItemEnabled = true;
  QImage client;
};

class MainWindowIntroTest : public MainWindowFixture {
 protected:
  MainWindowIntroTest() {
    form.SetIntroServices([this] { return Services(); });
    box.SetIntroServices([this] { return Services(); });
    form.aboutDialog = &box;
    // Showing the window activates it; each test says when the intro is due.
    settings.IntroPending = false;
  }

  // A fixed random sequence; sleeps are counted, never slept. The 1000 ms
  // pause ends every intro, so it counts the intros played.
  IntroServices Services() {
    return {MakeUniformRandom(777), [this](int ms) {
              if (ms == 1000) ++plays;
              if (ms == 300 && !stage.taken) TakeSnapshot();
            }};
  }

  void TakeSnapshot() {
    stage.taken = true;
    stage.frame = form.OuterGeometry();
    stage.inner = form.geometry();
    stage.menusVisible = false;
    for (QAction* menu : form.TopLevelMenus())
      stage.menusVisible = stage.menusVisible || menu->isVisible();
    stage.menuBarVisible = form.menuBar()->isVisible();
    stage.anyGridVisible = form.rowClueGrid->isVisible() || form.columnClueGrid->isVisible() ||
                           form.pictureGrid->isVisible() || form.statusPanels->isVisible();
    stage.anyMenuItemEnabled = form.aboutAction->isEnabled() || form.clearAction->isEnabled() ||
                               form.quitAction->isEnabled();
    stage.client = Shot(form.clientArea);
    boxVisibleDuringIntro = box.isVisible();
  }

  // Gives the window a puzzle and a place of its own, so that a restore
  // that forgets anything shows.
  void MakeDistinctWindow() {
    puzzle.Picture[1][2] = 1;
    puzzle.Picture[3][4] = 0;
    puzzle.RowColors[2][1] = 1;
    form.rowClueGrid->SetCell(3, 0, QStringLiteral("7"));
    form.columnClueGrid->SetCell(5, 2, QStringLiteral("2"));
    form.show();
    form.setGeometry(61, 43, 600, 410);
    ASSERT_TRUE(WaitFor([&] { return form.geometry() == QRect(61, 43, 600, 410); }));
  }

  void SendActivation() {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
  }

  AboutDialog box{&form, &form};
  int plays = 0;
  StageSnapshot stage;
  bool boxVisibleDuringIntro = true;
};

}  // namespace

TEST_F(MainWindowIntroTest, FirstActivationOfTheShownWindowPlaysOnceAndClearsPending) {
  settings.IntroPending = true;
  form.show();
  form.activateWindow();
  ASSERT_TRUE(WaitFor([&] { return plays > 0; })) << "the first activation did not play the intro";
  EXPECT_EQ(plays, 1);
  EXPECT_FALSE(settings.IntroPending);

  // Another window takes the focus and gives it back: no replay.
  QWidget other;
  other.show();
  other.activateWindow();
  WaitFor([&] { return other.isActiveWindow(); });
  form.activateWindow();
  WaitFor([&] { return form.isActiveWindow(); });
  SendActivation();
  EXPECT_EQ(plays, 1);
}

TEST_F(MainWindowIntroTest, NothingPlaysWhenTheIntroIsNotPending) {
  settings.IntroPending = false;
  form.show();
  form.activateWindow();
  WaitFor([&] { return form.isActiveWindow(); });
  SendActivation();
  EXPECT_EQ(plays, 0);
  EXPECT_FALSE(stage.taken);
}

// The stage: a black 550 x 500 window in the middle of the screen without
// menus, grids and status bar, the lines of phase 1 drawn on it, the menu
// shortcuts dead.
TEST_F(MainWindowIntroTest, TheWindowBecomesABlackStageWithTheLinesOnIt) {
  settings.IntroPending = true;
  MakeDistinctWindow();
  SendActivation();
  ASSERT_TRUE(stage.taken);
  const QSize screen = form.screen()->size();
  EXPECT_EQ(stage.frame, QRect((screen.width() - 550) / 2, (screen.height() - 500) / 2, 550, 500));
  EXPECT_FALSE(stage.menusVisible);
  EXPECT_FALSE(stage.menuBarVisible);
  EXPECT_FALSE(stage.anyGridVisible);
  EXPECT_FALSE(stage.anyMenuItemEnabled);
  // The surface fills the client area, which the hidden menu bar leaves
  // whole: the frame less the window's decorations.
  EXPECT_EQ(stage.client.size(), stage.inner.size());
  const int cores = CountColor(stage.client, qRgb(48, 15, 15));
  const int sides = CountColor(stage.client, qRgb(20, 13, 13));
  const int black = CountColor(stage.client, qRgb(0, 0, 0));
  // 31 horizontal and 34 vertical lines of cell 16 cross the whole stage.
  EXPECT_GT(cores, 31 * 500);
  EXPECT_GT(sides, 31 * 500);
  EXPECT_EQ(cores + sides + black, stage.client.width() * stage.client.height())
      << "only lines on black";
}

TEST_F(MainWindowIntroTest, AfterTheIntroTheWindowAndThePuzzleAreAsBefore) {
  MakeDistinctWindow();
  form.changeCurrentColorAction->setEnabled(false);
  const Puzzle puzzleBefore = puzzle;
  const QRect frameBefore = form.OuterGeometry();
  const QColor colorBefore = form.WindowColor();
  QApplication::processEvents();
  const QImage lookBefore = Shot(&form);

  settings.IntroPending = true;
  SendActivation();
  ASSERT_EQ(plays, 1);
  QApplication::processEvents();

  EXPECT_EQ(form.OuterGeometry(), frameBefore);
  EXPECT_EQ(form.WindowColor(), colorBefore);
  for (QAction* menu : form.TopLevelMenus())
    EXPECT_TRUE(menu->isVisible()) << menu->text().toStdString();
  EXPECT_TRUE(form.menuBar()->isVisible());
  EXPECT_TRUE(form.aboutAction->isEnabled());
  EXPECT_TRUE(form.clearAction->isEnabled());
  EXPECT_FALSE(form.changeCurrentColorAction->isEnabled())
      << "an item disabled before keeps its state";
  for (QWidget* w :
       {static_cast<QWidget*>(form.rowClueGrid), static_cast<QWidget*>(form.columnClueGrid),
        static_cast<QWidget*>(form.pictureGrid), static_cast<QWidget*>(form.statusPanels)})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_TRUE(SamePuzzle(puzzle, puzzleBefore));
  EXPECT_EQ(form.rowClueGrid->Cell(3, 0), QStringLiteral("7"));
  const QImage lookAfter = Shot(&form);
  EXPECT_EQ(lookAfter, lookBefore) << "the window paints as it did before the intro";
}

// The picture of the about box replays the intro on the main window, with
// the box hidden meanwhile, as often as it is clicked; "ОК" still closes it.
TEST_F(MainWindowIntroTest, AboutBoxReplaysTheIntroOnTheMainWindowAndStillCloses) {
  settings.IntroPending = false;
  MakeDistinctWindow();
  const QRect frameBefore = form.OuterGeometry();
  const Puzzle puzzleBefore = puzzle;
  bool visibleBetween = false;
  QTimer::singleShot(0, &box, [&] {
    Click(box.titlePicture);
    visibleBetween = box.isVisible();
    Click(box.titlePicture);
    Click(box.titlePicture);
    QTimer::singleShot(0, &box, [&] { box.okButton.click(); });
  });
  EXPECT_EQ(box.exec(), QDialog::Accepted);
  EXPECT_EQ(plays, 3);
  EXPECT_TRUE(stage.taken);
  EXPECT_FALSE(boxVisibleDuringIntro);
  EXPECT_TRUE(visibleBetween);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(form.OuterGeometry(), frameBefore);
  for (QAction* menu : form.TopLevelMenus()) EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(form.pictureGrid->isVisible());
  EXPECT_TRUE(SamePuzzle(puzzle, puzzleBefore));
}

TEST_F(MainWindowIntroTest, AboutCommandShowsTheBoxModally) {
  settings.IntroPending = false;
  form.show();
  bool shownModally = false;
  QTimer::singleShot(0, &box, [&] {
    shownModally = box.isVisible() && QApplication::activeModalWidget() == &box;
    box.okButton.click();
  });
  form.aboutAction->trigger();
  EXPECT_TRUE(shownModally);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.parentWidget(), &form);
}
