#pragma once
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "ui/MainWindow.h"

// A settings store in a fresh temporary INI file, so that no test reads or
// writes the user's own settings and every test starts without a key.
class TempSettings {
 public:
  QString Path() const { return dir_.filePath(QStringLiteral("Tessellon.ini")); }
  // Opens the store as the main window does: a new QSettings each time.
  std::unique_ptr<QSettings> Open() const {
    return std::make_unique<QSettings>(Path(), QSettings::IniFormat);
  }
  SettingsOpener Opener() const {
    return [this] { return Open(); };
  }

 private:
  QTemporaryDir dir_;
};
