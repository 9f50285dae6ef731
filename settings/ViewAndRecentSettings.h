#pragma once
#include <QStringList>

#include "model/Settings.h"

class QSettings;

// Values stored beside the original set: the five-cell lines switch and the
// recent files. A store without them (written before they existed) is not
// damaged: they keep their defaults.
void LoadViewAndRecentSettings(const QSettings& store, Settings& settings,
                               QStringList& recentFiles);
// Writes them; the caller's store sync reports failures.
void StoreViewAndRecentSettings(QSettings& store, const Settings& settings,
                                const QStringList& recentFiles);
