/*
 * Keeps a short list of paths by moving an added one to the front and cutting the tail.
 */
#include "ui/RecentFiles.h"

#include <QFileInfo>

void RecentFiles::SetPaths(const QStringList& paths) {
  paths_.clear();
  for (const QString& path : paths)
    if (!path.isEmpty() && !paths_.contains(path) && paths_.size() < kMaxCount) paths_.append(path);
}

void RecentFiles::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // Removing first moves a known path up instead of listing it twice.
  paths_.removeAll(absolute);
  paths_.prepend(absolute);
  while (paths_.size() > kMaxCount) paths_.removeLast();
}

void RecentFiles::Remove(const QString& path) { paths_.removeAll(path); }
