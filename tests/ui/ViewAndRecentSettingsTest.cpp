// The values stored beside the original set: absent in an older store, or
// written by hand, they never count as damage.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "settings/ViewAndRecentSettings.h"
#include "ui/RecentFiles.h"

namespace {
// The order of the members matters: the store's path comes from dir, and the store is destroyed
// first, so it can still write its file before the directory is removed.
struct Stored {
  QTemporaryDir dir;
  QSettings store{dir.filePath(QStringLiteral("t.ini")), QSettings::IniFormat};
};
}  // namespace

TEST(ViewAndRecentSettingsTest, MissingOrUnreadableValuesKeepTheirDefaults) {
  struct Case {
    QVariant lines;
    bool expected;
  };
  // An invalid QVariant stands for a key that is not in the store. Any number but zero counts as
  // true, as 7 shows, while a word such as "yes" falls back to false.
  const Case cases[] = {{QVariant(), false},
                        {QVariant(1), true},
                        {QVariant(7), true},
                        {QVariant(0), false},
                        {QVariant(QStringLiteral("yes")), false}};
  for (const Case& c : cases) {
    Stored s;
    if (c.lines.isValid()) s.store.setValue(QStringLiteral("FiveCellLines"), c.lines);
    Settings settings;
    // Loading must replace the list, not add to it, so this entry has to go even though the store
    // holds no recent files.
    QStringList recent{QStringLiteral("stale")};
    LoadViewAndRecentSettings(s.store, settings, recent);
    EXPECT_EQ(settings.FiveCellLines, c.expected) << c.lines.toString().toStdString();
    EXPECT_TRUE(recent.isEmpty());
  }
}

TEST(ViewAndRecentSettingsTest, RecentFilesRoundTripAndAreCleanedWhenRead) {
  Stored s;
  Settings settings;
  settings.FiveCellLines = true;
  const QStringList written{QStringLiteral("/a/one.tsn"), QStringLiteral("/b/two.cwd")};
  StoreViewAndRecentSettings(s.store, settings, written);
  Settings loaded;
  QStringList recent;
  LoadViewAndRecentSettings(s.store, loaded, recent);
  EXPECT_TRUE(loaded.FiveCellLines);
  EXPECT_EQ(recent, written);

  // A hand-edited list: blanks and repeats go, and only the newest eight stay.
  RecentFiles files;
  // Of these thirteen paths the blank and the second /x.tsn are dropped, leaving eleven. The first
  // eight are /x.tsn and /f0.tsn to /f6.tsn, so the front counts as the newest.
  QStringList edited{QString(), QStringLiteral("/x.tsn"), QStringLiteral("/x.tsn")};
  for (int i = 0; i < 10; ++i) edited << QStringLiteral("/f%1.tsn").arg(i);
  files.SetPaths(edited);
  ASSERT_EQ(files.Paths().size(), RecentFiles::kMaxCount);
  EXPECT_EQ(files.Paths().front(), QStringLiteral("/x.tsn"));
  EXPECT_EQ(files.Paths().back(), QStringLiteral("/f6.tsn"));
}
