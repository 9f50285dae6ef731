#pragma once
#include <QAction>
#include <QList>
#include <QPointer>
#include <utility>
#include <vector>

class QMenuBar;

// Hidden menus keep their shortcut keys working. While the search or the
// intro runs, every item below the top-level menus is disabled, and each gets
// its own enabled state back afterwards (an item that was off stays off).
class MenuItemsLock {
 public:
  void Lock(const QMenuBar& bar, const QList<QAction*>& topLevelMenus);
  void Unlock();
  bool IsLocked() const { return locked_; }

 private:
  std::vector<std::pair<QPointer<QAction>, bool>> enabledBefore_;
  bool locked_ = false;
};
