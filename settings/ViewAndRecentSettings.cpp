/*
 * Keeps the five-cell lines switch and the recent file list under one pair of keys shared by
 * reading and writing. A missing list reads as empty.
 */
#include "settings/ViewAndRecentSettings.h"

#include <QSettings>

namespace {
const QString kFiveCellLines = QStringLiteral("FiveCellLines");
const QString kRecentFiles = QStringLiteral("RecentFiles");
}  // namespace

void LoadViewAndRecentSettings(const QSettings& store, Settings& settings,
                               QStringList& recentFiles) {
  // Like the other switches, any whole number but 0 is on; anything
  // unreadable leaves the default.
  bool isNumber = false;
  // Converted by way of text, so a missing value fails the conversion and is told apart from a
  // stored 0.
  const int lines = store.value(kFiveCellLines).toString().toInt(&isNumber);
  if (isNumber) settings.FiveCellLines = lines != 0;
  recentFiles = store.value(kRecentFiles).toStringList();
}

void StoreViewAndRecentSettings(QSettings& store, const Settings& settings,
                                const QStringList& recentFiles) {
  store.setValue(kFiveCellLines, settings.FiveCellLines ? 1 : 0);
  store.setValue(kRecentFiles, recentFiles);
}
