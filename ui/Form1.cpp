#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <utility>

#include "settings/WindowPlacement.h"
#include "ui/AppTitle.h"
#include "ui/TForm1.h"
#include "ui/TStatusBar.h"
#include "ui/TStringGrid.h"

TForm1::TForm1(TAppState& state, TPrompter& prompter, TSettingsOpener openSettings,
               QWidget* parent)
    : QMainWindow(parent),
      JP(state.JP),
      Settings(state.Settings),
      Prompter(prompter),
      openSettings_(std::move(openSettings)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(AppTitle());
  clock_.start();
  BuildControls();
  BuildMenu();
  // The designed client area; the menu bar lies above it.
  resize(535, 361 + menuBar()->sizeHint().height());
  move(237, 137);
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  const bool loaded = LoadSettingsOnCreate();
  // Damaged stored settings end the program, so the intro must not start.
  Settings.IntroPending = loaded && Settings.ShowIntro;
  N25->setChecked(Settings.ShowIntro);
  InitStartupPuzzle(JP, JP.RowCount, JP.ColCount, JP.DRowCount, JP.DColCount);
  ApplyGridSizes();
  update();
}

void TForm1::SetStatusPanel(int panel, const QString& text) {
  StatusBar1->SetPanelText(panel, text);
  StatusBar1->repaint();
}

bool TForm1::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  if (e->type() == QEvent::Show && placeAgainOnFirstShow_) {
    placeAgainOnFirstShow_ = false;
    // The frame is known only once the platform has shown the window.
    QTimer::singleShot(0, this, [this] {
      if (windowState() == Qt::WindowNoState) ApplyOuterGeometry(*this, startGeometry_);
    });
  }
  return QMainWindow::event(e);
}

void TForm1::closeEvent(QCloseEvent* e) {
  if (searching_) {
    // The search still works on the puzzle: stop it first, close afterwards.
    Button1Click();
    e->ignore();
    return;
  }
  StoreSettingsOnClose();
  FreePuzzle(JP);
  e->accept();
}
