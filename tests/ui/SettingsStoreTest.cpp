// Loading and storing the settings, counts and window geometry, always
// against a temporary INI file, never the user's own settings.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "settings/SettingsStore.h"

namespace {

const QList<QRect> kScreens{QRect(0, 0, 1280, 1024)};

// The 17 values other than LastDir, in the order they are stored.
const QStringList kStoredOrder{
    "RowCount", "ColCount", "DRowCount", "DColCount",      "CellSize",   "MinOn",
    "MaxOn",    "MinNmb",   "MaxNmb",    "PaintingDegree", "ZeroCell",   "Height",
    "Width",    "Left",     "Top",       "ShowIntro",      "BuildMethod"};

// The same values, read back from memory, in the same order.
std::vector<int> Snapshot(const Settings& s, const Puzzle& p, const WindowGeometry& g) {
  return {p.RowCount, p.ColCount,  p.ColumnClueDepth, p.RowClueDepth, s.CellSize, s.MinOn, s.MaxOn,
          s.MinNmb,   s.MaxNmb,    s.PaintingDegree,  s.ZeroCell,     g.Height,   g.Width, g.Left,
          g.Top,      s.ShowIntro, s.BuildMethod};
}

// Every value differs from its default, so a value that was not read shows.
struct StoredRun {
  Settings settings;
  Puzzle counts;
  WindowGeometry geometry{300, 400, 50, 60};
  StoredRun() {
    counts.RowCount = 20;
    counts.ColCount = 30;
    counts.ColumnClueDepth = 5;
    counts.RowClueDepth = 6;
    settings.CellSize = 12;
    settings.MinOn = false;
    settings.MaxOn = false;
    settings.MinNmb = 7;
    settings.MaxNmb = 90;
    settings.PaintingDegree = 2;
    settings.ZeroCell = 1;
    settings.ShowIntro = false;
    settings.BuildMethod = kFastBuildMethod;
  }
  std::vector<int> Values() const { return Snapshot(settings, counts, geometry); }
};

class SettingsStoreTest : public ::testing::Test {
 protected:
  QString Path() const { return dir_.filePath(QStringLiteral("Tessellon.ini")); }
  std::unique_ptr<QSettings> Open() const {
    return std::make_unique<QSettings>(Path(), QSettings::IniFormat);
  }

  struct Loaded {
    SettingsLoadResult result;
    Settings settings;
    Puzzle counts;
    std::vector<int> Values() const { return Snapshot(settings, counts, result.Geometry); }
  };
  Loaded Load() const {
    Loaded l;
    auto store = Open();
    l.result = LoadSettings(*store, l.settings, l.counts, kScreens);
    return l;
  }

  SettingsStoreStatus Store(const StoredRun& run, bool normal = true) const {
    auto store = Open();
    return StoreSettings(*store, run.settings, run.counts, run.geometry, normal);
  }

  // Changes stored values directly, as damage or another program would.
  void Edit(const QString& key, const QVariant& value) const {
    auto store = Open();
    if (value.isValid())
      store->setValue(key, value);
    else
      store->remove(key);
    store->sync();
  }

  QTemporaryDir dir_;
};

TEST_F(SettingsStoreTest, FirstStartUsesDefaultsCreatesEmptyKeyAndStoreFillsAllButLastDir) {
  const Loaded first = Load();
  EXPECT_EQ(first.result.Status, SettingsLoadStatus::FirstStart);
  const Settings initial;
  Puzzle designed;
  designed.RowCount = 8, designed.ColCount = 10, designed.ColumnClueDepth = 3,
  designed.RowClueDepth = 4;
  EXPECT_EQ(first.Values(), Snapshot(initial, designed, kDesignedGeometry));
  EXPECT_TRUE(first.settings.IntroPending);
  EXPECT_FALSE(first.result.GeometryFromStore);
  EXPECT_TRUE(first.result.OpenDialogDir.isEmpty());
  ASSERT_TRUE(QFileInfo::exists(Path()));
  EXPECT_TRUE(Open()->allKeys().isEmpty());

  // An empty key is a key with every value missing: a start after a run that
  // never closed its window finds it damaged...
  EXPECT_EQ(Load().result.Status, SettingsLoadStatus::Damaged);

  // ...and the close of that run (or of any run) fills it.
  EXPECT_EQ(Store(StoredRun{}), SettingsStoreStatus::Stored);
  EXPECT_EQ(Load().result.Status, SettingsLoadStatus::Loaded);
  QStringList keys = Open()->allKeys();
  QStringList expected = kStoredOrder;
  keys.sort();
  expected.sort();
  EXPECT_EQ(keys, expected);
}

TEST_F(SettingsStoreTest, NextStartRestoresEverythingStored) {
  StoredRun run;
  run.settings.ShowIntro = true;
  run.settings.LastDir = "/home/ученик/кроссворды";
  ASSERT_EQ(Store(run), SettingsStoreStatus::Stored);

  const Loaded next = Load();
  EXPECT_EQ(next.result.Status, SettingsLoadStatus::Loaded);
  EXPECT_EQ(next.Values(), run.Values());
  EXPECT_TRUE(next.result.GeometryFromStore);
  EXPECT_TRUE(next.settings.IntroPending);
  EXPECT_EQ(next.result.OpenDialogDir, QStringLiteral("/home/ученик/кроссворды"));
  // The folder only steers the open dialog; "opened this run" starts empty.
  EXPECT_TRUE(next.settings.LastDir.empty());

  // A run that opened no file leaves the stored folder alone.
  run.settings.LastDir.clear();
  ASSERT_EQ(Store(run), SettingsStoreStatus::Stored);
  EXPECT_EQ(Load().result.OpenDialogDir, QStringLiteral("/home/ученик/кроссворды"));
}

TEST_F(SettingsStoreTest, AStoreFromBeforeTheMethodCouldBeChosenBuildsStepByStep) {
  StoredRun run;
  Store(run);
  Edit(QStringLiteral("BuildMethod"), QVariant());
  const Loaded next = Load();
  EXPECT_EQ(next.result.Status, SettingsLoadStatus::Loaded);
  EXPECT_EQ(next.settings.BuildMethod, 0);
  EXPECT_EQ(next.settings.CellSize, run.settings.CellSize);
}

TEST_F(SettingsStoreTest, IntroSwitchedOffSkipsTheIntroNextStart) {
  StoredRun run;
  run.settings.ShowIntro = false;
  Store(run);
  const Loaded next = Load();
  EXPECT_FALSE(next.settings.ShowIntro);
  EXPECT_FALSE(next.settings.IntroPending);
}

TEST_F(SettingsStoreTest, ClosingWhileNotNormalKeepsTheEarlierGeometry) {
  StoredRun run;
  Store(run);
  StoredRun maximised = run;
  maximised.geometry = {1000, 1280, 0, 0};
  maximised.counts.RowCount = 40;
  Store(maximised, /*normal=*/false);

  const Loaded next = Load();
  EXPECT_EQ(next.result.Geometry, run.geometry);
  EXPECT_EQ(next.counts.RowCount, 40);  // everything else is still stored
}

TEST_F(SettingsStoreTest, FirstRunEndingMaximisedStartsWithTheDesignedGeometry) {
  Load();  // creates the empty key
  StoredRun run;
  run.settings.ShowIntro = false;
  Store(run, /*normal=*/false);

  const Loaded next = Load();
  EXPECT_EQ(next.result.Status, SettingsLoadStatus::Loaded);
  EXPECT_EQ(next.result.Geometry, kDesignedGeometry);
  EXPECT_FALSE(next.result.GeometryFromStore);
  // Reading went on past the absent geometry.
  EXPECT_FALSE(next.settings.ShowIntro);
  EXPECT_FALSE(next.settings.IntroPending);
}

struct DamageCase {
  const char* key;
  QVariant value;  // invalid: the value is missing
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.key; }

class SettingsDamageTest : public SettingsStoreTest,
                           public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SettingsDamageTest, StopsAtTheDamagedValueKeepingThoseReadBefore) {
  StoredRun run;
  run.settings.ShowIntro = true;
  run.settings.LastDir = "/puzzles";
  Store(run);
  const DamageCase& c = GetParam();
  Edit(QLatin1String(c.key), c.value);

  const Loaded loaded = Load();
  EXPECT_EQ(loaded.result.Status, SettingsLoadStatus::Damaged);
  EXPECT_EQ(loaded.result.DamagedValue, QLatin1String(c.key));
  EXPECT_FALSE(loaded.settings.IntroPending);
  EXPECT_TRUE(loaded.result.OpenDialogDir.isEmpty());

  Puzzle designed;
  designed.RowCount = 8, designed.ColCount = 10, designed.ColumnClueDepth = 3,
  designed.RowClueDepth = 4;
  const std::vector<int> defaults = Snapshot(Settings{}, designed, kDesignedGeometry);
  const std::vector<int> stored = run.Values();
  const qsizetype stop = kStoredOrder.indexOf(QLatin1String(c.key));  // -1 for LastDir
  for (qsizetype i = 0; i < kStoredOrder.size(); ++i) {
    const bool readBefore = stop < 0 || i < stop;
    EXPECT_EQ(loaded.Values()[i], readBefore ? stored[i] : defaults[i])
        << kStoredOrder[i].toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    MissingOrWrongType, SettingsDamageTest,
    ::testing::Values(DamageCase{"RowCount", QVariant()}, DamageCase{"ColCount", "12x"},
                      DamageCase{"CellSize", "1.5"}, DamageCase{"MinNmb", QVariant()},
                      DamageCase{"MaxOn", ""}, DamageCase{"ZeroCell", "ничего"},
                      DamageCase{"Width", QVariant()},  // only part of the geometry missing
                      DamageCase{"Top", "abc"}, DamageCase{"ShowIntro", QVariant()},
                      DamageCase{"PaintingDegree", "99999999999"},  // wider than 32 bits
                      DamageCase{"BuildMethod", "быстрый"},
                      DamageCase{"LastDir", QStringList{"a", "b"}}),
    [](const auto& info) {
      return std::string(info.param.key) + "_" + std::to_string(info.index);
    });

TEST_F(SettingsStoreTest, AFolderInTheFilesPlaceIsUnreadableNotDamaged) {
  ASSERT_TRUE(QDir().mkpath(Path()));  // a folder where the file should be
  const Loaded loaded = Load();
  EXPECT_EQ(loaded.result.Status, SettingsLoadStatus::Unreadable);
  EXPECT_EQ(loaded.Values(), Load().Values());
  EXPECT_EQ(loaded.counts.RowCount, 8);
  EXPECT_EQ(loaded.settings.CellSize, Settings{}.CellSize);
  EXPECT_TRUE(loaded.settings.IntroPending);
  EXPECT_FALSE(loaded.result.Unparsable);
}

// Root reads every file whatever its mode, so as root the reading runs in a
// child process that has given up root for the unprivileged "nobody" (65534);
// as any other user the mode alone makes the file unreadable.
TEST_F(SettingsStoreTest, AFileWithoutReadPermissionIsUnreadableNotDamaged) {
  // Written beside and copied over, so that no store of this process has
  // the file in Qt's cache of parsed files.
  const QString beside = dir_.filePath(QStringLiteral("beside.ini"));
  {
    QSettings store(beside, QSettings::IniFormat);
    ASSERT_EQ(StoreSettings(store, Settings{}, Puzzle{}, WindowGeometry{}, true),
              SettingsStoreStatus::Stored);
  }
  ASSERT_TRUE(QFile::copy(beside, Path()));
  const QByteArray content = [this] {
    QFile f(Path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  ASSERT_FALSE(content.isEmpty());
  ASSERT_TRUE(QFile::setPermissions(Path(), QFileDevice::Permissions()));
  // The folder must let the other user reach the file.
  ASSERT_TRUE(QFile::setPermissions(
      dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                       QFileDevice::ReadOther | QFileDevice::ExeOther));
  const auto loadStatus = [this] { return static_cast<int>(Load().result.Status); };
  int status = -1;
  if (geteuid() != 0) {
    status = loadStatus();
  } else {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(20);
      if (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 ||
          setresuid(65534, 65534, 65534) != 0)
        _exit(100);
      _exit(loadStatus());
    }
    int wait = 0;
    ASSERT_EQ(waitpid(child, &wait, 0), child);
    ASSERT_TRUE(WIFEXITED(wait)) << "the child was stopped by signal " << WTERMSIG(wait);
    ASSERT_NE(WEXITSTATUS(wait), 100) << "could not give up root";
    status = WEXITSTATUS(wait);
  }
  EXPECT_EQ(status, static_cast<int>(SettingsLoadStatus::Unreadable));
  const QString message = UnreadableSettingsMessage(*Open());
  EXPECT_TRUE(message.contains(QDir::toNativeSeparators(Path()))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("(нет прав на чтение)"))) << message.toStdString();
  QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  QFile f(Path());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), content) << "loading never writes";
}

TEST_F(SettingsStoreTest, ContentThatDoesNotParseIsDamagedAndSaysSo) {
  QByteArray noise;
  std::mt19937 random(0);
  for (int i = 0; i < 2000; ++i) noise.append(static_cast<char>(random()));
  QFile file(Path());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(noise);
  file.close();
  const Loaded loaded = Load();
  EXPECT_EQ(loaded.result.Status, SettingsLoadStatus::Damaged);
  EXPECT_TRUE(loaded.result.Unparsable);
  EXPECT_TRUE(RemoveStoreFile(*Open()));
  EXPECT_FALSE(QFileInfo::exists(Path()));
  EXPECT_EQ(Store(StoredRun{}), SettingsStoreStatus::Stored);
  EXPECT_EQ(Load().result.Status, SettingsLoadStatus::Loaded);
  EXPECT_EQ(Open()->allKeys().size(), kStoredOrder.size());
}

struct RangeCase {
  const char* key;
  QVariant stored;
  int expected;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.key << " = " << c.stored.toString().toStdString();
}

class SettingsRangeTest : public SettingsStoreTest,
                          public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SettingsRangeTest, OutOfRangeValuesAreBroughtBackAndStartGoesOn) {
  Store(StoredRun{});
  const RangeCase& c = GetParam();
  Edit(QLatin1String(c.key), c.stored);
  const Loaded loaded = Load();
  EXPECT_EQ(loaded.result.Status, SettingsLoadStatus::Loaded);
  EXPECT_EQ(loaded.Values()[kStoredOrder.indexOf(QLatin1String(c.key))], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    LowByteThenRange, SettingsRangeTest,
    ::testing::Values(RangeCase{"RowCount", 0, 1}, RangeCase{"RowCount", 200, 127},
                      RangeCase{"ColCount", 300, 44},   // low byte 44 is in range
                      RangeCase{"DRowCount", 256, 1},   // low byte 0
                      RangeCase{"DColCount", -1, 127},  // low byte 255
                      RangeCase{"CellSize", 150, 100}, RangeCase{"CellSize", 0, 0},
                      RangeCase{"MinNmb", 0, 1}, RangeCase{"MaxNmb", 128, 127},
                      RangeCase{"PaintingDegree", 4, 0}, RangeCase{"PaintingDegree", 3, 3},
                      RangeCase{"ZeroCell", 255, 0}, RangeCase{"MinOn", 7, 1},
                      RangeCase{"BuildMethod", 2, 0}, RangeCase{"BuildMethod", 257, 1},
                      RangeCase{"ShowIntro", -5, 1}, RangeCase{"ShowIntro", 256, 1},
                      RangeCase{"Width", " 610 ", 610}),
    [](const auto& info) {
      return std::string(info.param.key) + "_" + std::to_string(info.index);
    });

TEST_F(SettingsStoreTest, AWindowTooLargeOrMostlyOffScreenIsBroughtOntoIt) {
  // Height, width, left, top; the screen is 1280 x 1024.
  struct Case {
    WindowGeometry stored;
    WindowGeometry loaded;
    bool fromStore;
  };
  const Case cases[] = {
      {{300, 400, 100, 100}, {300, 400, 100, 100}, true},    // on screen: as stored
      {{300, 400, -150, 100}, {300, 400, -150, 100}, true},  // mostly on screen: as stored
      {{300, 400, 1270, 1000}, {300, 400, 880, 724}, true},  // only a corner on screen
      {{300, 400, 1280, 100}, {300, 400, 880, 100}, true},   // right of the screen
      {{300, 400, -400, 100}, {300, 400, 0, 100}, true},     // left of it
      {{300, 400, 100, -300}, {300, 400, 100, 0}, true},     // above it
      {{415, 99999, 237, 137}, {415, 1280, 0, 137}, true},   // wider than the screen
      {{5000, 400, 237, 137}, {1024, 400, 237, 0}, true},    // taller than it
      {{0, 400, 100, 100}, kDesignedGeometry, false},        // no height
      {{300, -5, 100, 100}, kDesignedGeometry, false},       // negative width
  };
  for (const Case& c : cases) {
    StoredRun run;
    run.geometry = c.stored;
    Store(run);
    const Loaded loaded = Load();
    EXPECT_EQ(loaded.result.Status, SettingsLoadStatus::Loaded);
    EXPECT_EQ(loaded.result.Geometry, c.loaded) << c.stored.Left << "," << c.stored.Top;
    EXPECT_EQ(loaded.result.GeometryFromStore, c.fromStore);
  }
}

TEST_F(SettingsStoreTest, UnwritableStoreIsReportedAndChangesNothingInMemory) {
  // A file where the settings folder should be: neither root nor anyone can write there.
  QFile blocker(dir_.filePath(QStringLiteral("blocked")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString path = dir_.filePath(QStringLiteral("blocked/Tessellon.ini"));

  Settings settings;
  Puzzle counts;
  QSettings first(path, QSettings::IniFormat);
  EXPECT_EQ(LoadSettings(first, settings, counts, kScreens).Status, SettingsLoadStatus::FirstStart);

  StoredRun run;
  run.settings.LastDir = "/puzzles";
  const StoredRun before = run;
  QSettings store(path, QSettings::IniFormat);
  EXPECT_EQ(StoreSettings(store, run.settings, run.counts, run.geometry, true),
            SettingsStoreStatus::Failed);
  EXPECT_EQ(run.Values(), before.Values());
  EXPECT_EQ(run.settings.LastDir, before.settings.LastDir);
}

TEST(SettingsStoreProduction, UsesTheOrganisationAndApplicationKey) {
  QStandardPaths::setTestModeEnabled(true);  // keep away from the user's own file
  const auto store = OpenTessellonSettings();
  EXPECT_EQ(store->organizationName(), QStringLiteral("Orvel"));
  EXPECT_EQ(store->applicationName(), QStringLiteral("Tessellon"));
  EXPECT_FALSE(store->fallbacksEnabled());
}

TEST(SettingsStoreMessage, DamageMessageAsksForARestart) {
  EXPECT_EQ(DamagedSettingsMessage(),
            QStringLiteral("Повреждены записи программы в реестре. Перезапустите программу."));
}

}  // namespace
