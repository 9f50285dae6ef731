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
  for (QAction* menu : TopLevelMenus()) menu->setVisible(!searching);
  // Hidden menus alone would leave their shortcut keys working, and a
  // command that resets or reshapes the puzzle must not run inside the search.
  if (searching) {
    enabledBeforeSearch_.clear();
    for (QAction* action : menuBar()->findChildren<QAction*>()) {
      enabledBeforeSearch_.emplace_back(action, action->isEnabled());
      if (!TopLevelMenus().contains(action)) action->setEnabled(false);
    }
    repaint();
  } else {
    for (const auto& [action, enabled] : enabledBeforeSearch_) action->setEnabled(enabled);
    enabledBeforeSearch_.clear();
  }
}

std::uint32_t TForm1::NowMs() { return static_cast<std::uint32_t>(clock_.elapsed()); }
