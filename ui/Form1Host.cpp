#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPushButton>

#include "ui/TForm1.h"
#include "ui/TPrompter.h"

void TForm1::SetStatusText(int panel, const std::string& text) {
  SetStatusPanel(panel, QString::fromStdString(text));
}

bool TForm1::Confirm(const std::string& text) {
  return Prompter.Confirm(QString::fromStdString(text));
}

void TForm1::ShowMessage(const std::string& text) {
  Prompter.ShowMessage(QString::fromStdString(text));
}

void TForm1::ProcessMessages() { QCoreApplication::processEvents(); }

void TForm1::SetSearchControls(bool searching) {
  if (searching == searching_) return;
  searching_ = searching;
  Button1->setVisible(searching);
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

std::uint32_t TForm1::NowMs() { return static_cast<std::uint32_t>(clock_.elapsed()); }
