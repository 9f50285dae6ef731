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
  // Hidden menus alone would leave their shortcut keys working, and a
  // command that resets or reshapes the puzzle must not run inside the search.
  // The top-level menus are only hidden: a hidden action reads as disabled,
  // and restoring that reading would leave the menus greyed out afterwards.
  if (searching) {
    enabledBeforeSearch_.clear();
    for (QAction* action : menuBar()->findChildren<QAction*>()) {
      if (TopLevelMenus().contains(action)) continue;
      enabledBeforeSearch_.emplace_back(action, action->isEnabled());
      action->setEnabled(false);
    }
  } else {
    for (const auto& [action, enabled] : enabledBeforeSearch_) action->setEnabled(enabled);
    enabledBeforeSearch_.clear();
  }
  for (QAction* menu : TopLevelMenus()) menu->setVisible(!searching);
  if (searching) repaint();
}

std::uint32_t TForm1::NowMs() { return static_cast<std::uint32_t>(clock_.elapsed()); }
