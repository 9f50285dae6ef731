// Opening files from outside the open dialog: the command line, files
// dropped on the window and the recent files menu.
#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "ui/MainWindow.h"

namespace {
// The first local file among dropped URLs; empty when there is none.
QString FirstLocalFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return QString();
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return QString();
}

// A menu caption shows & as a mnemonic marker unless it is doubled.
QString MenuText(int number, const QString& path) {
  QString shown = QDir::toNativeSeparators(path);
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return QStringLiteral("&%1 %2").arg(number).arg(shown);
}
}  // namespace

bool MainWindow::OpenFromCommandLine(const QStringList& fileArguments) {
  for (const QString& argument : fileArguments)
    if (!argument.isEmpty()) return openPath(argument);
  return false;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
  // While the menus are locked (search, intro) opening is not possible either.
  if (openAction->isEnabled() && !FirstLocalFile(e->mimeData()).isEmpty())
    e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
  const QString path = FirstLocalFile(e->mimeData());
  if (!openAction->isEnabled() || path.isEmpty()) return;
  e->acceptProposedAction();
  if (confirmDiscardChanges()) openPath(path);
}

void MainWindow::FillRecentFilesMenu() {
  // The items are made once and only refilled: an item may be the one whose
  // click is being handled, so it must outlive the refill.
  while (recentFilesMenu->actions().size() < RecentFiles::kMaxCount) {
    const int number = recentFilesMenu->actions().size() + 1;
    QAction* item = recentFilesMenu->addAction(QString());
    item->setObjectName(QStringLiteral("recentFileAction%1").arg(number));
    connect(item, &QAction::triggered, this,
            [this, item] { openRecentFile(item->data().toString()); });
  }
  const QStringList& paths = recentFiles.Paths();
  const QList<QAction*> items = recentFilesMenu->actions();
  for (int i = 0; i < items.size(); ++i) {
    const bool used = i < paths.size();
    items[i]->setData(used ? paths[i] : QString());
    items[i]->setText(used ? MenuText(i + 1, paths[i]) : QString());
    items[i]->setVisible(used);
  }
  recentFilesMenu->menuAction()->setEnabled(!paths.isEmpty());
}

void MainWindow::openRecentFile(QString path) {
  // The open has told the user why it failed; a file that is gone leaves
  // the list, one that is only unreadable now may come back.
  if (!confirmDiscardChanges()) return;
  if (!openPath(path) && !QFileInfo::exists(path)) {
    recentFiles.Remove(path);
    FillRecentFilesMenu();
  }
}
