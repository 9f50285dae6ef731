// "Построить" (F9), "Трассировка" (F7) and the search's Cancel button through
// the real main window, offscreen, with scripted message boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/Colors.h"
#include "solver/Build.h"
#include "support/ScriptedPrompter.h"
#include "support/TempSettings.h"
#include "ui/AppState.h"
#include "ui/FramePacer.h"
#include "ui/MainWindow.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"
#include "ui/dialogs/AlgorithmDialog.h"

namespace {
const QString kNext = QStringLiteral("Найти следующий вариант?");
const QString kNoMore = QStringLiteral("Больше вариантов нет");

// A scripted prompter that also lets a test look at the window while a
// question is open, which is while the build or the search is running.
class WatchingPrompter : public ScriptedPrompter {
 public:
  std::function<void(const QString&)> OnConfirm;
  bool Confirm(const QString& text) override {
    if (OnConfirm) OnConfirm(text);
    return ScriptedPrompter::Confirm(text);
  }
};

// "2/1 3/2" -> ("2",1),("3",2); a number alone has colour 1; "x" stays text.
std::vector<std::pair<QString, int>> ClueCells(const std::string& line) {
  std::vector<std::pair<QString, int>> cells;
  for (const QString& word : QString::fromStdString(line).split(' ', Qt::SkipEmptyParts)) {
    const qsizetype slash = word.indexOf('/');
    cells.emplace_back(slash < 0 ? word : word.left(slash),
                       slash < 0 ? 1 : word.mid(slash + 1).toInt());
  }
  return cells;
}

class BuildWindowTest : public ::testing::Test {
 protected:
  AppState state;
  WatchingPrompter prompter;
  TempSettings storedSettings;
  MainWindow form{state, prompter, storedSettings.Opener()};
  BuildWindowTest() {
    // Showing the window plays the intro: a fixed sequence, no sleeps.
    form.SetIntroServices([] { return IntroServices{MakeUniformRandom(1), [](int) {}}; });
  }
  Puzzle& puzzle = state.puzzle;
  Settings& settings = state.settings;

  // Types the clues into the clue grids as a user would, rows right-aligned
  // and columns bottom-aligned, after shaping the puzzle to fit them.
  void EnterPuzzle(const std::vector<std::string>& rows, const std::vector<std::string>& cols,
                   int colors = 2) {
    std::size_t clueCols = 1, clueRows = 1;
    for (const auto& r : rows) clueCols = std::max(clueCols, ClueCells(r).size());
    for (const auto& c : cols) clueRows = std::max(clueRows, ClueCells(c).size());
    InitStartupPuzzle(puzzle, std::uint8_t(rows.size()), std::uint8_t(cols.size()),
                      std::uint8_t(clueRows), std::uint8_t(clueCols));
    puzzle.ColorCount = std::uint8_t(colors);
    for (int i = 2; i < colors; ++i) puzzle.Palette[i] = MakeColor(std::uint8_t(60 * i), 40, 200);
    form.ApplyGridSizes();
    form.rowClueGrid->ClearShownCells();
    form.columnClueGrid->ClearShownCells();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const auto cells = ClueCells(rows[r]);
      for (std::size_t i = 0; i < cells.size(); ++i) {
        const int k = int(clueCols - cells.size() + i);
        form.rowClueGrid->SetCell(k, int(r), cells[i].first);
        puzzle.RowColors[r][k] = std::uint8_t(cells[i].second);
      }
    }
    for (std::size_t c = 0; c < cols.size(); ++c) {
      const auto cells = ClueCells(cols[c]);
      for (std::size_t i = 0; i < cells.size(); ++i) {
        const int k = int(clueRows - cells.size() + i);
        form.columnClueGrid->SetCell(int(c), k, cells[i].first);
        puzzle.ColColors[k][c] = std::uint8_t(cells[i].second);
      }
    }
  }

  std::vector<std::string> Picture() const {
    std::vector<std::string> rows;
    for (const ByteRow& row : puzzle.Picture) {
      std::string text;
      for (std::uint8_t v : row)
        text += v == 255 ? '?' : v == 0 ? '.' : v == 1 ? '#' : char('0' + v);
      rows.push_back(text);
    }
    return rows;
  }

  void ShowActive() {
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
  }
  // A key press as the keyboard delivers it, shortcuts included.
  void PressKey(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form.pictureGrid, &press);
  }
  // The same, handled when the window next lets messages through.
  void QueueKey(int key) {
    QCoreApplication::postEvent(form.pictureGrid,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  }
  QString Panel(int i) const { return form.statusPanels->PanelText(i); }
  // Shown and usable: a menu left disabled would grey out and stop its shortcuts.
  bool MenusShown() const {
    for (QAction* m : form.TopLevelMenus())
      if (!m->isVisible() || !m->isEnabled()) return false;
    return true;
  }
};

const std::vector<std::string> kCross = {"1 1", "1", "1 1"};
const std::vector<std::string> kTwoByTwo = {"1", "1"};

TEST_F(BuildWindowTest, F9BuildsAHandEnteredPuzzleAndShowsTheResult) {
  ShowActive();
  EnterPuzzle(kCross, kCross);
  prompter.AcceptMessage();
  PressKey(Qt::Key_F9);
  EXPECT_EQ(prompter.Texts(), std::vector<QString>{QStringLiteral("Конец")});
  EXPECT_EQ(Picture(), (std::vector<std::string>{"#.#", ".#.", "#.#"}));
  EXPECT_EQ(Panel(1), QStringLiteral("Найдено вариантов: 1"));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Время: \\d+ мсек$")).match(Panel(0)).hasMatch())
      << Panel(0).toStdString();
  // The grid shows the picture: black in (0,0), none in the cross's gaps.
  const QImage canvas = form.pictureGrid->Canvas();
  const QRect filled = form.pictureGrid->CellRect(0, 0), empty = form.pictureGrid->CellRect(1, 0);
  EXPECT_EQ(canvas.pixelColor(filled.center()), QColor(Qt::black));
  EXPECT_NE(canvas.pixelColor(empty.topLeft() + QPoint(1, 3)), QColor(Qt::black));
  EXPECT_FALSE(form.cancelSearchButton->isVisible());
}

TEST_F(BuildWindowTest, EveryCheckMessageReachesTheUser) {
  struct Case {
    std::vector<std::string> Rows, Cols;
    int Colors;
    const char* Message;
  } const cases[] = {
      {{"1", "x"}, {"1", "1"}, 2, "Некорректные данные"},
      {{"1", "300"}, {"1", "1"}, 2, "Некорректные данные"},
      {{"1", "1/0"}, {"1", "1"}, 2, "Недопустимый цвет: строка 1, отрезок 0"},
      {{"1", "0"}, {"1", "1"}, 2, "Пустo: строка 1"},
      {{"1", "1"}, {"1", "1", "0"}, 2, "Пустo: столбец 2"},
      {{"1 1", "1"}, {"1", "1"}, 2, "Много: строка 0"},
      {{"1", "1"}, {"1", "2 1"}, 2, "Много: столбец 1"},
      {{"2", "2"}, {"1", "1"}, 2, "Некорректное условие: строка 1, отрезок 0"},
      {{"1/2 1/1", "1/1"}, {"1/1", "1/2"}, 3, "Некорректное условие: столбец 0, отрезок 255"},
      {{"3/1 2/2"}, {"1", "1", "1", "1/2", "1/2"}, 3, "Конец"},
  };
  for (const Case& c : cases) {
    EnterPuzzle(c.Rows, c.Cols, c.Colors);
    const std::size_t before = prompter.History().size();
    prompter.AcceptMessage();
    form.build();
    ASSERT_EQ(prompter.History().size(), before + 1) << c.Message;
    EXPECT_EQ(prompter.History().back().text, QString::fromUtf8(c.Message));
    EXPECT_TRUE(MenusShown());
  }
}

TEST_F(BuildWindowTest, TraceAsksPerLineAndCancelStopsTheBuild) {
  ShowActive();
  EnterPuzzle(kCross, kCross);
  settings.PaintingDegree = 0;
  std::vector<QImage> canvases;
  prompter.OnConfirm = [&](const QString&) { canvases.push_back(form.pictureGrid->Canvas()); };
  prompter.AnswerConfirm(true).AnswerConfirm(false).AcceptMessage();
  PressKey(Qt::Key_F7);
  EXPECT_EQ(prompter.Texts(),
            (std::vector<QString>{QStringLiteral("Строка 0"), QStringLiteral("Столбец 0"),
                                  QStringLiteral("Построение прервано пользователем")}));
  EXPECT_FALSE(form.solverFlags.TraceMode);
  // Row 0 was painted straight onto the grid before its confirmation came up.
  ASSERT_EQ(canvases.size(), 2u);
  EXPECT_EQ(canvases[0].pixelColor(form.pictureGrid->CellRect(2, 0).center()), QColor(Qt::black));
  EXPECT_NE(canvases[0].pixelColor(form.pictureGrid->CellRect(1, 1).center()), QColor(Qt::black));
  // Without trace mode the same puzzle now builds to its end.
  prompter.AcceptMessage();
  PressKey(Qt::Key_F9);
  EXPECT_EQ(prompter.Texts().back(), QStringLiteral("Конец"));
}

TEST_F(BuildWindowTest, WithoutProgressivePaintingThePictureAppearsAtTheEnd) {
  ShowActive();
  EnterPuzzle(kCross, kCross);
  settings.PaintingDegree = 3;
  form.solverFlags.TraceMode = true;  // as F7 sets it, to look in between
  QColor seen;
  prompter.OnConfirm = [&](const QString&) {
    seen = form.pictureGrid->Canvas().pixelColor(form.pictureGrid->CellRect(0, 0).center());
  };
  for (int line = 0; line < 7; ++line) prompter.AnswerConfirm(true);  // one per examined line
  prompter.AcceptMessage();
  form.build();
  form.solverFlags.TraceMode = false;
  EXPECT_EQ(seen, QColor(Qt::white));  // still blank at the last confirmation
  EXPECT_EQ(form.pictureGrid->Canvas().pixelColor(form.pictureGrid->CellRect(0, 0).center()),
            QColor(Qt::black));
  EXPECT_EQ(prompter.Texts().back(), QStringLiteral("Конец"));
  EXPECT_EQ(prompter.PendingAnswers(), 0u);
}

TEST_F(BuildWindowTest, TwoSolutionsWithTheCancelButtonShownOnlyDuringTheSearch) {
  ShowActive();
  EnterPuzzle(kTwoByTwo, kTwoByTwo);
  struct Seen {
    bool Button, Menus, F9Enabled;
    QString Count;
    std::vector<std::string> Picture;
  };
  std::vector<Seen> seen;
  prompter.OnConfirm = [&](const QString&) {
    seen.push_back({form.cancelSearchButton->isVisible(), MenusShown(),
                    form.buildAction->isEnabled(), Panel(1), Picture()});
  };
  prompter.AnswerConfirm(true).AnswerConfirm(true).AcceptMessage();
  PressKey(Qt::Key_F9);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(prompter.Texts(), (std::vector<QString>{kNext, kNext, kNoMore}));
  for (const Seen& s : seen) {
    EXPECT_TRUE(s.Button);
    EXPECT_FALSE(s.Menus);
    EXPECT_FALSE(s.F9Enabled);
  }
  EXPECT_EQ(seen[0].Count, QStringLiteral("Найдено вариантов: 1"));
  EXPECT_EQ(seen[1].Count, QStringLiteral("Найдено вариантов: 2"));
  EXPECT_EQ(seen[0].Picture, (std::vector<std::string>{".#", "#."}));
  EXPECT_EQ(seen[1].Picture, (std::vector<std::string>{"#.", ".#"}));
  EXPECT_EQ(Picture(), seen[1].Picture);
  EXPECT_FALSE(form.cancelSearchButton->isVisible());
  EXPECT_TRUE(MenusShown());
  EXPECT_TRUE(form.buildAction->isEnabled());
  EXPECT_FALSE(form.changeCurrentColorAction->isEnabled());  // stays as it was before the search
}

TEST_F(BuildWindowTest, ShortcutsDoNothingWhileTheSearchLetsMessagesThrough) {
  ShowActive();
  EnterPuzzle(kTwoByTwo, kTwoByTwo);
  const int rows = puzzle.RowCount;
  int questions = 0;
  prompter.OnConfirm = [&](const QString& text) {
    if (text != kNext || ++questions != 1) return;
    // Handled by the search's message pump before its next step: clear (F8),
    // open (F3), save (F2), build (F9), trace (F7), about (F1), exit (F10).
    for (int key :
         {Qt::Key_F8, Qt::Key_F3, Qt::Key_F2, Qt::Key_F9, Qt::Key_F7, Qt::Key_F1, Qt::Key_F10})
      QueueKey(key);
  };
  prompter.AnswerConfirm(true).AnswerConfirm(true).AcceptMessage();
  PressKey(Qt::Key_F9);
  // The search went on undisturbed to its second solution and its end.
  EXPECT_EQ(prompter.Texts(), (std::vector<QString>{kNext, kNext, kNoMore}));
  EXPECT_EQ(Picture(), (std::vector<std::string>{"#.", ".#"}));
  EXPECT_EQ(puzzle.RowCount, rows);
  EXPECT_TRUE(form.isVisible());
  // Afterwards the same keys work again.
  PressKey(Qt::Key_F8);
  EXPECT_EQ(Picture(), (std::vector<std::string>{"??", "??"}));
}

TEST_F(BuildWindowTest, ClueGridsIgnoreInputWhileTheSearchRunsAndEscStillCancels) {
  ShowActive();
  EnterPuzzle(kTwoByTwo, kTwoByTwo);
  // A cell left in editing before the build: its keys would be the grid's.
  form.rowClueGrid->setFocus();
  form.rowClueGrid->SelectCell(0, 0);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(form.rowClueGrid, &enter);
  ASSERT_TRUE(form.rowClueGrid->IsEditing());
  // From here a click on a clue cell would give it colour 2.
  settings.ColorMode = true;
  settings.CurrentColor = 2;
  const Puzzle before = puzzle;
  const auto rowTexts = form.rowClueGrid->AllTexts(), colTexts = form.columnClueGrid->AllTexts();

  prompter.OnConfirm = [&](const QString& text) {
    if (text != kNext) return;
    // Handled by the search's message pump: typing, deleting, tabbing and
    // clicking a cell (which in colour mode would colour it), then Esc.
    for (StringGrid* grid : {form.rowClueGrid, form.columnClueGrid}) {
      for (auto [key, typed] : {std::pair{int(Qt::Key_7), QStringLiteral("7")},
                                {int(Qt::Key_Delete), QString()},
                                {int(Qt::Key_Backspace), QString()},
                                {int(Qt::Key_Tab), QString()}})
        QCoreApplication::postEvent(grid,
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, typed));
      const QPoint cell = grid == form.rowClueGrid ? QPoint(0, 1) : QPoint(1, 0);
      const QPointF inCell = grid->CellRect(cell.x(), cell.y()).center();
      QCoreApplication::postEvent(
          grid, new QMouseEvent(QEvent::MouseButtonPress, inCell, grid->mapToGlobal(inCell),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    }
    QCoreApplication::postEvent(form.rowClueGrid,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  };
  prompter.AnswerConfirm(true).AcceptMessage();
  PressKey(Qt::Key_F9);

  EXPECT_EQ(prompter.Texts(), (std::vector<QString>{kNext, kNoMore}));
  EXPECT_TRUE(form.solverFlags.CancelRequested) << "Esc reached the Cancel button";
  EXPECT_EQ(form.rowClueGrid->AllTexts(), rowTexts);
  EXPECT_EQ(form.columnClueGrid->AllTexts(), colTexts);
  EXPECT_EQ(puzzle.RowColors, before.RowColors);
  EXPECT_EQ(puzzle.ColColors, before.ColColors);
  EXPECT_EQ(std::make_pair(form.rowClueGrid->Col(), form.rowClueGrid->Row()), std::make_pair(0, 0));
  EXPECT_EQ(QApplication::focusWidget(), form.rowClueGrid);

  // Afterwards the grids take input again.
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(form.rowClueGrid, &del);
  EXPECT_EQ(form.rowClueGrid->Cell(0, 0), QString());
}

TEST_F(BuildWindowTest, ClosingDuringTheSearchStopsItAndKeepsThePuzzle) {
  ShowActive();
  EnterPuzzle(kTwoByTwo, kTwoByTwo);
  bool closed = true;
  prompter.OnConfirm = [&](const QString& text) {
    if (text == kNext) QTimer::singleShot(0, &form, [&] { closed = form.close(); });
  };
  prompter.AnswerConfirm(true).AcceptMessage();
  PressKey(Qt::Key_F9);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(form.isVisible());
  // Stopped after the step that was under way: the first solution stays.
  EXPECT_EQ(prompter.Texts(), (std::vector<QString>{kNext, kNoMore}));
  EXPECT_EQ(Picture(), (std::vector<std::string>{".#", "#."}));
  EXPECT_TRUE(MenusShown());
  prompter.AnswerYesNoCancel(Prompter::Answer::No);  // the built puzzle is not saved
  EXPECT_TRUE(form.close());
  EXPECT_TRUE(puzzle.Picture.empty());
}

TEST_F(BuildWindowTest, EscAndTheCancelButtonStopTheSearch) {
  for (bool viaEsc : {false, true}) {
    ShowActive();
    EnterPuzzle(kTwoByTwo, kTwoByTwo);
    prompter.OnConfirm = [&](const QString& text) {
      if (text != kNext) return;
      if (viaEsc)
        QueueKey(Qt::Key_Escape);
      else
        QTimer::singleShot(0, form.cancelSearchButton, &QPushButton::click);
    };
    prompter.AnswerConfirm(true).AcceptMessage();
    PressKey(Qt::Key_F9);
    const std::vector<QString> texts = prompter.Texts();
    EXPECT_EQ(std::vector<QString>(texts.end() - 2, texts.end()),
              (std::vector<QString>{kNext, kNoMore}))
        << viaEsc;
    EXPECT_EQ(Picture(), (std::vector<std::string>{".#", "#."})) << viaEsc;
    EXPECT_TRUE(form.solverFlags.CancelRequested);
    EXPECT_FALSE(form.cancelSearchButton->isVisible());
  }
}

// Counts the paint events a widget gets: each is one update of the screen.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count;
    return false;
  }
};

// The clues of a black-and-white picture given as rows of '#' and '.'.
std::vector<std::string> LineClues(const std::vector<std::string>& lines) {
  std::vector<std::string> clues;
  for (const std::string& line : lines) {
    std::string clue;
    int run = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
      if (i < line.size() && line[i] == '#') {
        ++run;
        continue;
      }
      if (run > 0) clue += (clue.empty() ? "" : " ") + std::to_string(run);
      run = 0;
    }
    clues.push_back(clue.empty() ? "0" : clue);
  }
  return clues;
}

std::vector<std::string> Columns(const std::vector<std::string>& rows) {
  std::vector<std::string> cols(rows[0].size());
  for (const std::string& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) cols[c] += row[c];
  return cols;
}

// A 24 x 30 picture whose every row fills its line with blocks and single
// gaps, so the deduction alone decides it, line after line.
std::vector<std::string> Blocks() {
  std::vector<std::string> rows;
  for (int r = 0; r < 24; ++r) {
    const int block = r % 5 + 1;
    std::string row;
    while (row.size() < 30) row += std::string(block, '#') + '.';
    row.resize(30);
    if (row.back() == '.') row.back() = '#';
    rows.push_back(row);
  }
  return rows;
}

TEST_F(BuildWindowTest, ProgressivePaintingReachesTheScreenOncePerFrameAndEndsAsAFullRepaint) {
  ShowActive();
  const std::vector<std::string> picture = Blocks();
  EnterPuzzle(LineClues(picture), LineClues(Columns(picture)));
  // With the pacing clock standing still, no frame ever passes: whatever the
  // number of lines redrawn, only the first redraw, the full repaint before
  // the build and the final state before "Конец" reach the screen.
  settings.PaintingDegree = 0;
  form.SetFrameClock([] { return 0u; });
  PaintCounter stillClock(form.pictureGrid);
  prompter.AcceptMessage();
  form.build();
  ASSERT_EQ(prompter.Texts().back(), QStringLiteral("Конец"));
  ASSERT_EQ(Picture(), picture);
  EXPECT_LE(stillClock.count, 3);
  const QImage progressive = form.pictureGrid->Canvas();

  // A clock a frame ahead at every look shows every redraw moment.
  std::uint32_t now = 0;
  form.SetFrameClock([&now] { return now += FramePacer::kFrameMs; });
  PaintCounter runningClock(form.pictureGrid);
  prompter.AcceptMessage();
  form.build();
  EXPECT_GT(runningClock.count, 24);
  EXPECT_EQ(form.pictureGrid->Canvas(), progressive);

  // The end state is the picture as a full repaint draws it, pixel for pixel.
  settings.PaintingDegree = 3;
  prompter.AcceptMessage();
  form.build();
  EXPECT_EQ(form.pictureGrid->Canvas(), progressive);
}

TEST_F(BuildWindowTest, EveryTraceConfirmationFindsTheBuildOnScreenAsItStands) {
  ShowActive();
  const std::vector<std::string> picture = Blocks();
  EnterPuzzle(LineClues(picture), LineClues(Columns(picture)));
  settings.PaintingDegree = 0;
  form.SetFrameClock([] { return 0u; });  // no frame passes: only questions show
  auto onScreen = [this] {
    const QRect grid(form.pictureGrid->mapTo(&form, QPoint(0, 0)), form.pictureGrid->size());
    return QGuiApplication::primaryScreen()
        ->grabWindow(form.winId(), grid.x(), grid.y(), grid.width(), grid.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  QImage lastCanvas;
  int changedLines = 0;
  prompter.OnConfirm = [&](const QString& text) {
    const QImage canvas = form.pictureGrid->Canvas();
    EXPECT_EQ(onScreen(), canvas) << text.toStdString();
    // Every cell decided so far is on it, as the record draws it.
    form.pictureGrid->RenderNow();
    EXPECT_EQ(form.pictureGrid->Canvas(), canvas) << text.toStdString();
    changedLines += canvas != lastCanvas;
    lastCanvas = canvas;
  };
  for (int i = 0; i < 12; ++i) prompter.AnswerConfirm(true);
  prompter.AnswerConfirm(false).AcceptMessage();
  form.buildWithTrace();
  EXPECT_GE(changedLines, 6);
  EXPECT_EQ(prompter.Texts().back(), QStringLiteral("Построение прервано пользователем"));
}

TEST_F(BuildWindowTest, AfterTheSearchGoesBackTheCanvasMatchesAFullRepaintAtEveryQuestion) {
  ShowActive();
  // One cell in each row and column: 24 solutions, reached by going back.
  EnterPuzzle({"1", "1", "1", "1"}, {"1", "1", "1", "1"});
  settings.PaintingDegree = 0;
  form.SetFrameClock([] { return 0u; });
  int compared = 0;
  prompter.OnConfirm = [&](const QString& text) {
    if (text != kNext) return;
    const QImage direct = form.pictureGrid->Canvas();
    form.pictureGrid->RenderNow();
    EXPECT_EQ(direct, form.pictureGrid->Canvas()) << "question " << compared;
    ++compared;
  };
  for (int i = 0; i < 3; ++i) prompter.AnswerConfirm(true);
  prompter.AnswerConfirm(false).AcceptMessage();
  form.build();
  EXPECT_EQ(compared, 4);
}

// The window's own host with every line the engine redraws painted cell by
// cell at once, as painting was before the window learnt to hold lines back.
class CellByCellHost : public SolverHost {
 public:
  explicit CellByCellHost(MainWindow& form) : form_(form) {}
  void PaintCellDirect(int row, int col, std::uint8_t value) override {
    form_.PaintCellDirect(row, col, value);
  }
  void ShowPainting() override { form_.ShowPainting(); }
  void RepaintPicture() override { form_.RepaintPicture(); }
  void BlankUndetermined() override { form_.BlankUndetermined(); }
  void BlankUndeterminedAgain() override { form_.BlankUndeterminedAgain(); }
  void SetStatusText(int panel, const std::string& text) override {
    form_.SetStatusText(panel, text);
  }
  bool Confirm(const std::string& text) override { return form_.Confirm(text); }
  void ShowMessage(const std::string& text) override { form_.ShowMessage(text); }
  void ProcessMessages() override { form_.ProcessMessages(); }
  void SetSearchControls(bool searching) override { form_.SetSearchControls(searching); }
  std::uint32_t NowMs() override { return form_.NowMs(); }

 private:
  MainWindow& form_;
};

// The window paints the lines the search redraws only when something needs
// them; every question must still find on screen what painting them at once
// shows, with a white or a coloured undetermined value (whose cells a blank
// whitens but painting fills), crosses or no crosses.
TEST_F(BuildWindowTest, LinesPaintedLaterShowAtEveryQuestionWhatPaintingThemAtOnceShows) {
  ShowActive();
  // Two cells in each row and column: many solutions, reached by going back.
  const std::vector<std::string> twoOnes(6, "1 1");
  EnterPuzzle(twoOnes, twoOnes);
  settings.PaintingDegree = 0;
  form.SetFrameClock([] { return 0u; });  // no frame passes: only questions show
  std::vector<QImage> shots;
  prompter.OnConfirm = [&](const QString&) { shots.push_back(form.pictureGrid->Canvas()); };
  auto questions = [&] {
    for (int i = 0; i < 6; ++i) prompter.AnswerConfirm(true);
    prompter.AnswerConfirm(false).AcceptMessage();
  };
  for (const RgbColor undetermined : {kWhite, RgbColor(0x00C0C0C0)})
    for (const std::uint8_t zeroCell : {0, 1}) {
      puzzle.Palette[kUndetermined] = undetermined;
      settings.ZeroCell = zeroCell;
      shots.clear();
      questions();
      form.build();
      const std::vector<QImage> heldBack = shots;
      shots.clear();
      questions();
      CellByCellHost atOnce(form);
      RunBuild(puzzle, settings, form.solverFlags, atOnce);
      ASSERT_EQ(heldBack.size(), 7u);
      ASSERT_EQ(shots.size(), heldBack.size());
      for (std::size_t i = 0; i < shots.size(); ++i)
        EXPECT_EQ(heldBack[i], shots[i])
            << "question " << i << ", undetermined " << undetermined << ", zero cell " << +zeroCell;
    }
}

// The fast method answers in the step-by-step build's words.
class FastBuildWindowTest : public BuildWindowTest {
 protected:
  FastBuildWindowTest() { settings.BuildMethod = kFastBuildMethod; }
};

// 24 solutions: one black cell in every row and every column.
const std::vector<std::string> kFourOnes = {"1", "1", "1", "1"};

TEST_F(FastBuildWindowTest, ShowsTheSolutionsInTurnWithTheSameQuestionsAndStatus) {
  ShowActive();
  EnterPuzzle(kTwoByTwo, kTwoByTwo);
  struct Seen {
    bool Button, Menus;
    QString Count, Time;
    std::vector<std::string> Picture;
  };
  std::vector<Seen> seen;
  prompter.OnConfirm = [&](const QString&) {
    seen.push_back(
        {form.cancelSearchButton->isVisible(), MenusShown(), Panel(1), Panel(0), Picture()});
  };
  prompter.AnswerConfirm(true).AnswerConfirm(true).AcceptMessage();
  PressKey(Qt::Key_F9);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(prompter.Texts(), (std::vector<QString>{kNext, kNext, kNoMore}));
  const QRegularExpression time(QStringLiteral("^Время: \\d+ мсек$"));
  for (const Seen& s : seen) {
    EXPECT_TRUE(s.Button);
    EXPECT_FALSE(s.Menus);
    EXPECT_TRUE(time.match(s.Time).hasMatch()) << s.Time.toStdString();
  }
  EXPECT_EQ(seen[0].Count, QStringLiteral("Найдено вариантов: 1"));
  EXPECT_EQ(seen[1].Count, QStringLiteral("Найдено вариантов: 2"));
  // Both solutions, in the engine's order.
  const std::set<std::vector<std::string>> shown{seen[0].Picture, seen[1].Picture};
  EXPECT_EQ(shown, (std::set<std::vector<std::string>>{{".#", "#."}, {"#.", ".#"}}));
  EXPECT_EQ(Picture(), seen[1].Picture);  // the last solution stays
  EXPECT_FALSE(form.cancelSearchButton->isVisible());
  EXPECT_TRUE(MenusShown());
}

TEST_F(FastBuildWindowTest, CancelToTheQuestionKeepsTheSolutionShown) {
  ShowActive();
  EnterPuzzle(kFourOnes, kFourOnes);
  std::vector<std::vector<std::string>> seen;
  prompter.OnConfirm = [&](const QString&) { seen.push_back(Picture()); };
  prompter.AnswerConfirm(true).AnswerConfirm(false).AcceptMessage();
  PressKey(Qt::Key_F9);
  EXPECT_EQ(prompter.Texts(), (std::vector<QString>{kNext, kNext, kNoMore}));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_EQ(Picture(), seen[1]);
  EXPECT_EQ(Panel(1), QStringLiteral("Найдено вариантов: 2"));
}

TEST_F(FastBuildWindowTest, EscAndTheCancelButtonStopTheFastEngine) {
  for (bool viaEsc : {false, true}) {
    ShowActive();
    EnterPuzzle(kFourOnes, kFourOnes);
    std::vector<std::vector<std::string>> seen;
    prompter.OnConfirm = [&](const QString&) {
      seen.push_back(Picture());
      if (viaEsc)
        QueueKey(Qt::Key_Escape);
      else
        QTimer::singleShot(0, form.cancelSearchButton, &QPushButton::click);
    };
    prompter.AnswerConfirm(true).AcceptMessage();
    PressKey(Qt::Key_F9);
    const std::vector<QString> texts = prompter.Texts();
    EXPECT_EQ(std::vector<QString>(texts.end() - 2, texts.end()),
              (std::vector<QString>{kNext, kNoMore}))
        << viaEsc;
    ASSERT_EQ(seen.size(), 1u) << viaEsc;
    EXPECT_EQ(Picture(), seen[0]) << viaEsc;
    EXPECT_TRUE(form.solverFlags.CancelRequested);
    EXPECT_FALSE(form.cancelSearchButton->isVisible());
  }
}

TEST_F(FastBuildWindowTest, ALineWithoutCluesIsBackgroundAndTheOtherChecksStay) {
  struct Case {
    std::vector<std::string> Rows, Cols;
    std::uint8_t Method;
    const char* Message;
    std::vector<std::string> Picture;  // empty: not looked at
  } const cases[] = {
      {{"2", "0"}, {"1", "1"}, 0, "Пустo: строка 1", {}},
      {{"2", "0"}, {"1", "1"}, kFastBuildMethod, "Конец", {"##", ".."}},
      {{"1", "1"}, {"2", "0"}, kFastBuildMethod, "Конец", {"#.", "#."}},
      {{"1", "x"}, {"1", "1"}, kFastBuildMethod, "Некорректные данные", {}},
      {{"1", "1/0"}, {"1", "1"}, kFastBuildMethod, "Недопустимый цвет: строка 1, отрезок 0", {}},
      {{"1 1", "1"}, {"1", "1"}, kFastBuildMethod, "Много: строка 0", {}},
      {{"1", "1"}, {"1", "2 1"}, kFastBuildMethod, "Много: столбец 1", {}},
  };
  for (const Case& c : cases) {
    settings.BuildMethod = c.Method;
    EnterPuzzle(c.Rows, c.Cols);
    const std::size_t before = prompter.History().size();
    prompter.AcceptMessage();
    form.build();
    ASSERT_EQ(prompter.History().size(), before + 1) << c.Message;
    EXPECT_EQ(prompter.History().back().text, QString::fromUtf8(c.Message));
    if (!c.Picture.empty()) {
      EXPECT_EQ(Picture(), c.Picture) << c.Message;
      EXPECT_EQ(Panel(1), QStringLiteral("Найдено вариантов: 1")) << c.Message;
    }
  }
}

TEST_F(FastBuildWindowTest, TraceIsOfferedOnlyStepByStep) {
  ShowActive();
  EnterPuzzle(kCross, kCross);
  // The method chosen in "Настройка" as a user does, through the open dialog.
  AlgorithmDialog dialog(settings, &form);
  form.algorithmDialog = &dialog;
  const auto chooseMethod = [&](int method) {
    QTimer::singleShot(0, form.algorithmDialog, [&, method] {
      form.algorithmDialog->methodCombo->setCurrentIndex(method);
      form.algorithmDialog->okButton->click();
    });
    form.algorithmAction->trigger();
    ShowActive();  // the window takes the keys again
  };
  chooseMethod(kFastBuildMethod);
  EXPECT_EQ(settings.BuildMethod, kFastBuildMethod);
  EXPECT_FALSE(form.traceAction->isEnabled());
  PressKey(Qt::Key_F7);  // nothing: no question, no message
  EXPECT_TRUE(prompter.Texts().empty());
  EXPECT_FALSE(form.solverFlags.TraceMode);

  chooseMethod(0);
  EXPECT_TRUE(form.traceAction->isEnabled());
  prompter.AnswerConfirm(false).AcceptMessage();
  PressKey(Qt::Key_F7);
  ASSERT_FALSE(prompter.Texts().empty());
  EXPECT_EQ(prompter.Texts().front(), QStringLiteral("Строка 0"));
}
}  // namespace
