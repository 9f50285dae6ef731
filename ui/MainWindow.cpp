#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <utility>

#include "settings/WindowPlacement.h"
#include "ui/AppTitle.h"
#include "ui/EditHistory.h"
#include "ui/InputGate.h"
#include "ui/StatusPanels.h"
#include "ui/StringGrid.h"

namespace {
// Pacing the screen reads the clock at every redraw moment of a build,
// millions of times; the coarse clock (a few ms of resolution) costs a
// fraction of the precise one and is fine for 16 ms frames.
std::uint32_t CoarseMs() {
#ifdef CLOCK_MONOTONIC_COARSE
  timespec now;
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0)
    return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
#endif
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
}  // namespace

MainWindow::MainWindow(AppState& state, Prompter& prompter, SettingsOpener openSettings,
                       QWidget* parent)
    : QMainWindow(parent),
      puzzle(state.puzzle),
      settings(state.settings),
      prompter(prompter),
      openSettings_(std::move(openSettings)) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(AppTitle());
  setAcceptDrops(true);
  clock_.start();
  frameClock_ = CoarseMs;
  BuildControls();
  // The search lets window messages through; the clue grids must not edit
  // the puzzle under it.
  searchInputGate_ = new InputGate(this);
  searchInputGate_->Watch(rowClueGrid);
  searchInputGate_->Watch(columnClueGrid);
  BuildMenu();
  BuildHistory();
  // The designed client area; the menu bar lies above it.
  resize(535, 361 + menuBar()->sizeHint().height());
  move(237, 137);
  LoadStartupState();
  // The start-up puzzle is where the history begins, as saved.
  history->MarkUnmodified();
}

MainWindow::~MainWindow() {
  // The history goes with the window's children, after the members its
  // signals reach here are gone; its last signals must find no receiver.
  if (history) QObject::disconnect(&history->Stack(), nullptr, this, nullptr);
}

void MainWindow::LoadStartupState() {
  const bool loaded = LoadSettingsOnCreate();
  // Damaged stored settings end the program, so the intro must not start.
  settings.IntroPending = loaded && settings.ShowIntro;
  introAction->setChecked(settings.ShowIntro);
  OfferTraceForMethod();
  fiveCellLinesAction->setChecked(settings.FiveCellLines);
  chosenCellSize_ = settings.CellSize;
  FillRecentFilesMenu();
  InitStartupPuzzle(puzzle, puzzle.RowCount, puzzle.ColCount, puzzle.ColumnClueDepth,
                    puzzle.RowClueDepth);
  ApplyGridSizes();
  update();
}

void MainWindow::SetStatusPanel(int panel, const QString& text) {
  statusPanels->SetPanelText(panel, text);
  statusPanels->repaint();
}

bool MainWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) playIntroOnce();
  if (e->type() == QEvent::Show && placeAgainOnFirstShow_) {
    placeAgainOnFirstShow_ = false;
    PlaceStoredFrameOnceFramed();
  }
  return QMainWindow::event(e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (searching_) {
    // The search still works on the puzzle: stop it first, close afterwards.
    cancelSearch();
    e->ignore();
    return;
  }
  if (!confirmDiscardChanges()) {
    e->ignore();
    return;
  }
  StoreSettingsOnClose();
  FreePuzzle(puzzle);
  e->accept();
}
