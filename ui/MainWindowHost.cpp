#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPushButton>

#include "ui/InputGate.h"
#include "ui/MainWindow.h"
#include "ui/Prompter.h"
#include "ui/StatusPanels.h"

// The engine reports its time at every exit, thousands of times in a search;
// the bar reaches the screen with the picture, at most once a frame.
void MainWindow::SetStatusText(int panel, const std::string& text) {
  unshownStatus_[panel] = text;
  PaceScreen();
}

// Before a question or a message the user sees the build as it stands; the
// step after it lets the messages that came meanwhile through at once.
bool MainWindow::Confirm(const std::string& text) {
  ShowOnScreenNow();
  pumpPacer_.Release();
  return prompter.Confirm(QString::fromStdString(text));
}

void MainWindow::ShowMessage(const std::string& text) {
  ShowOnScreenNow();
  pumpPacer_.Release();
  prompter.ShowMessage(QString::fromStdString(text));
}

// The search asks at every step; a click or a key waits at most a frame.
void MainWindow::ProcessMessages() {
  if (!pumpPacer_.Take(frameClock_())) return;
  ShowOnScreenNow();
  QCoreApplication::processEvents();
}

void MainWindow::SetSearchControls(bool searching) {
  ShowOnScreenNow();
  if (searching == searching_) return;
  searching_ = searching;
  cancelSearchButton->setVisible(searching);
  searchInputGate_->SetClosed(searching);
  // A command that resets or reshapes the puzzle must not run inside the
  // search, by menu or by shortcut key.
  if (searching) {
    searchMenuLock_.Lock(*menuBar(), TopLevelMenus());
    // The empty menu bar keeps its height so the grids do not jump.
    menuBar()->setMinimumHeight(menuBar()->height());
  } else {
    searchMenuLock_.Unlock();
    menuBar()->setMinimumHeight(0);
  }
  for (QAction* menu : TopLevelMenus()) menu->setVisible(!searching);
  if (searching) repaint();
}

std::uint32_t MainWindow::NowMs() { return static_cast<std::uint32_t>(clock_.elapsed()); }
