#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
  // UI tests never need a display.
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  // Keep stored settings of tests away from the user's own.
  QStandardPaths::setTestModeEnabled(true);
  // A window built without a test store of its own still gets a fresh one
  // for this run rather than one left behind by an earlier run.
  QTemporaryDir settingsHome;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsHome.path());
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("OrvelTest"));
  QApplication::setApplicationName(QStringLiteral("TessellonTest"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
