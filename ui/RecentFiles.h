#pragma once
#include <QString>
#include <QStringList>

// The files opened last, newest first, each once, at most kMaxCount.
class RecentFiles {
 public:
  static constexpr int kMaxCount = 8;

  const QStringList& Paths() const { return paths_; }
  // Replaces the list, as read from the settings: blanks and repeats are
  // dropped and the oldest beyond the limit.
  void SetPaths(const QStringList& paths);
  // Puts path first, as an absolute path.
  void Add(const QString& path);
  void Remove(const QString& path);

 private:
  QStringList paths_;
};
