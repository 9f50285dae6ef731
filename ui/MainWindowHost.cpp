#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPushButton>

#include "ui/InputGate.h"
#include "ui/MainWindow.h"
#include "ui/Prompter.h"

void MainWindow::SetStatusText(int panel, const std::string& text) {
  SetStatusPanel(panel, QString::fromStdString(text));
}

bool MainWindow::Confirm(const std::string& text) {
  return prompter.Confirm(QString::fromStdString(text));
}

void MainWindow::ShowMessage(const std::string& text) {
  prompter.ShowMessage(QString::fromStdString(text));
}

void MainWindow::ProcessMessages() { QCoreApplication::processEvents(); }

void MainWindow::SetSearchControls(bool searching) {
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
