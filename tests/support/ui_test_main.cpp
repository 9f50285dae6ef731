#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // UI tests never need a display.
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  // Keep stored settings of tests away from the user's own.
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("OrvelTest"));
  QApplication::setApplicationName(QStringLiteral("TessellonTest"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
