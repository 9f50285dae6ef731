#include "ui/MenuItemsLock.h"

#include <QMenuBar>

void MenuItemsLock::Lock(const QMenuBar& bar, const QList<QAction*>& topLevelMenus) {
  if (locked_) return;
  locked_ = true;
  enabledBefore_.clear();
  // Top-level menu actions are only hidden: a hidden action reads as
  // disabled, and restoring that reading would leave the menus greyed out.
  for (QAction* action : bar.findChildren<QAction*>()) {
    if (topLevelMenus.contains(action)) continue;
    enabledBefore_.emplace_back(action, action->isEnabled());
    action->setEnabled(false);
  }
}

void MenuItemsLock::Unlock() {
  if (!locked_) return;
  locked_ = false;
  for (const auto& [action, enabled] : enabledBefore_)
    if (action) action->setEnabled(enabled);
  enabledBefore_.clear();
}
