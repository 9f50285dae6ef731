// The main window's stored settings: read when it is created, written when it
// closes, the "Алгоритм" dialog and the "Заставка" switch. Every run uses a
// temporary INI file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "model/Colors.h"
#include "settings/SettingsStore.h"
#include "settings/WindowPlacement.h"
#include "support/PixelCount.h"
#include "support/ScriptedPrompter.h"
#include "support/TempSettings.h"
#include "ui/AppState.h"
#include "ui/MainWindow.h"
#include "ui/StringGrid.h"
#include "ui/dialogs/AlgorithmDialog.h"

namespace {

// One start of the program against a given store: its own state, prompts
// and main window with the settings dialog.
struct Start {
  AppState state;
  ScriptedPrompter prompter;
  std::unique_ptr<MainWindow> form;
  std::unique_ptr<AlgorithmDialog> algorithmDialog;

  // `beforeCreate` scripts the prompts the creation shows.
  explicit Start(const TempSettings& store,
                 const std::function<void(ScriptedPrompter&)>& beforeCreate = {}) {
    if (beforeCreate) beforeCreate(prompter);
    form = std::make_unique<MainWindow>(state, prompter, store.Opener());
    // The intro plays at the first show: no sleeps, a fixed sequence.
    form->SetIntroServices([] { return IntroServices{MakeUniformRandom(1), [](int) {}}; });
    algorithmDialog = std::make_unique<AlgorithmDialog>(state.settings, form.get());
    form->algorithmDialog = algorithmDialog.get();
  }
  Puzzle& puzzle() { return state.puzzle; }
  Settings& settings() { return state.settings; }
  // Shown and past the placement that follows the first show.
  void Show() {
    form->show();
    QApplication::processEvents();
  }
};

QStringList SortedKeys(const TempSettings& store) {
  QStringList keys = store.Open()->allKeys();
  keys.sort();
  return keys;
}

// A store as a normal close leaves it, with one value replaced.
void WriteStore(const TempSettings& store, const char* name, const QVariant& value) {
  Settings s;
  Puzzle counts;
  counts.RowCount = 8;
  counts.ColCount = 10;
  counts.ColumnClueDepth = 3;
  counts.RowClueDepth = 4;
  auto q = store.Open();
  ASSERT_EQ(StoreSettings(*q, s, counts, WindowGeometry{}, true), SettingsStoreStatus::Stored);
  q->setValue(QLatin1String(name), value);
  q->sync();
}

// Runs the application's loop until something quits it; false if nothing
// did within a few seconds.
bool LoopEndsByItself() {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(5000);
  return QApplication::exec() == 0;
}

}  // namespace

TEST(MainWindowSettings, FirstStartCreatesAnEmptyKeyAndTheCloseFillsItButLastDir) {
  TempSettings store;
  Start run(store);
  EXPECT_TRUE(QFileInfo::exists(store.Path()));
  EXPECT_TRUE(SortedKeys(store).isEmpty());
  EXPECT_EQ(run.puzzle().RowCount, 8);
  EXPECT_EQ(run.puzzle().ColCount, 10);
  EXPECT_EQ(run.puzzle().ColumnClueDepth, 3);
  EXPECT_EQ(run.puzzle().RowClueDepth, 4);
  EXPECT_TRUE(run.settings().IntroPending);
  EXPECT_TRUE(run.form->introAction->isChecked());
  EXPECT_TRUE(run.form->openDialogFolder.isEmpty());

  run.Show();
  run.form->close();
  QStringList expected{"RowCount",  "ColCount",      "DRowCount",   "DColCount",  "CellSize",
                       "MinOn",     "MaxOn",         "MinNmb",      "MaxNmb",     "PaintingDegree",
                       "ZeroCell",  "Height",        "Width",       "Left",       "Top",
                       "ShowIntro", "FiveCellLines", "RecentFiles", "BuildMethod"};
  expected.sort();
  EXPECT_EQ(SortedKeys(store), expected);
  EXPECT_TRUE(run.puzzle().Picture.empty()) << "the close frees the puzzle";
}

TEST(MainWindowSettings, ASecondStartRestoresCountsSettingsGeometryAndFolder) {
  TempSettings store;
  const WindowGeometry placed{480, 620, 40, 30};
  {
    Start first(store);
    first.Show();
    Puzzle& p = first.puzzle();
    p.RowCount = 20;
    p.ColCount = 25;
    p.ColumnClueDepth = 5;
    p.RowClueDepth = 6;
    Settings& s = first.settings();
    s.CellSize = 12;
    s.MinOn = false;
    s.MaxOn = false;
    s.MinNmb = 7;
    s.MaxNmb = 90;
    s.PaintingDegree = 2;
    s.ZeroCell = 1;
    s.LastDir = "/tmp/puzzles";
    ApplyOuterGeometry(*first.form, placed);
    first.prompter.AnswerYesNoCancel(Prompter::Answer::No);  // the reshaped puzzle is not saved
    first.form->close();
  }
  Start second(store);
  const Puzzle& p = second.puzzle();
  const Settings& s = second.settings();
  EXPECT_EQ(std::vector<int>({p.RowCount, p.ColCount, p.ColumnClueDepth, p.RowClueDepth}),
            std::vector<int>({20, 25, 5, 6}));
  EXPECT_EQ(std::vector<int>({s.CellSize, s.MinOn, s.MaxOn, s.MinNmb, s.MaxNmb, s.PaintingDegree,
                              s.ZeroCell, s.ShowIntro}),
            std::vector<int>({12, false, false, 7, 90, 2, 1, true}));
  EXPECT_EQ(second.form->openDialogFolder, QStringLiteral("/tmp/puzzles"));
  EXPECT_TRUE(s.LastDir.empty()) << "the stored folder is not a folder opened in this run";
  // The grids follow the restored counts and cell size.
  EXPECT_EQ(second.form->pictureGrid->RowCount(), 20);
  EXPECT_EQ(second.form->pictureGrid->ColCount(), 25);
  EXPECT_EQ(second.form->pictureGrid->DefaultColWidth(), 12);
  EXPECT_EQ(OuterGeometryOf(*second.form), placed);
  second.Show();
  EXPECT_EQ(OuterGeometryOf(*second.form), placed);
}

TEST(MainWindowSettings, ClosingMaximisedKeepsTheEarlierGeometryButStoresTheSettings) {
  TempSettings store;
  const WindowGeometry placed{450, 600, 70, 80};
  {
    Start first(store);
    first.Show();
    ApplyOuterGeometry(*first.form, placed);
    first.form->close();
  }
  {
    Start second(store);
    second.form->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(second.form->isMaximized());
    second.settings().CellSize = 14;
    second.form->close();
  }
  Start third(store);
  EXPECT_EQ(OuterGeometryOf(*third.form), placed);
  EXPECT_EQ(third.settings().CellSize, 14);
}

TEST(MainWindowSettings, IntroSwitchTogglesTheSettingAndItsMarkAndActsAtTheNextStart) {
  TempSettings store;
  {
    Start first(store);
    ASSERT_TRUE(first.settings().IntroPending);
    for (bool expected : {false, true, false}) {
      first.form->introAction->trigger();
      EXPECT_EQ(first.settings().ShowIntro, expected);
      EXPECT_EQ(first.form->introAction->isChecked(), expected);
      EXPECT_TRUE(first.settings().IntroPending) << "the switch acts at the next start";
    }
    first.form->close();
  }
  Start second(store);
  EXPECT_FALSE(second.settings().ShowIntro);
  EXPECT_FALSE(second.settings().IntroPending);
  EXPECT_FALSE(second.form->introAction->isChecked());
}

TEST(MainWindowSettings, DamagedValueIsReportedSkipsTheIntroAndEndsTheApplication) {
  TempSettings store;
  WriteStore(store, "MinNmb", QStringLiteral("много"));
  {
    auto q = store.Open();
    q->setValue(QStringLiteral("RowCount"), 12);       // read before the damage
    q->setValue(QStringLiteral("PaintingDegree"), 3);  // not read: after it
  }
  {
    Start run(store, [](ScriptedPrompter& p) { p.AcceptMessage(); });
    EXPECT_EQ(run.prompter.Texts(),
              std::vector<QString>{QStringLiteral(
                  "Повреждены записи программы в реестре. Перезапустите программу.")});
    EXPECT_FALSE(run.settings().IntroPending);
    EXPECT_TRUE(run.settings().ShowIntro);
    EXPECT_EQ(run.puzzle().RowCount, 12);
    EXPECT_EQ(run.settings().PaintingDegree, 0);
    // The rest of the creation ran: the grids have the counts read.
    EXPECT_EQ(run.form->pictureGrid->RowCount(), 12);

    run.Show();
    int quitting = 0;
    const auto counter =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&quitting] { ++quitting; });
    EXPECT_TRUE(LoopEndsByItself());
    QObject::disconnect(counter);
    EXPECT_EQ(quitting, 1);
    EXPECT_FALSE(run.form->isVisible());
  }
  // Ending closed the window, which stored the values in force, so the
  // restart the message asks for works.
  Start restart(store);
  EXPECT_TRUE(restart.prompter.Texts().empty());
  EXPECT_EQ(restart.puzzle().RowCount, 12);
  EXPECT_EQ(restart.settings().MinNmb, 1);
  EXPECT_TRUE(restart.settings().IntroPending);
}

TEST(MainWindowSettings, ContentThatIsNotAStoreAtAllIsDamageThatTheFirstCloseRepairs) {
  TempSettings store;
  QByteArray noise;
  // Noise that the store parses into stray values which, written back, still
  // do not parse: writing into such a store left it damaged for a further start.
  std::mt19937 random(107);
  for (int i = 0; i < 2000; ++i) noise.append(static_cast<char>(random()));
  {
    QFile file(store.Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(noise);
  }
  {
    Start run(store, [](ScriptedPrompter& p) { p.AcceptMessage(); });
    EXPECT_EQ(run.prompter.Texts(), std::vector<QString>{DamagedSettingsMessage()});
    run.Show();
    EXPECT_TRUE(LoopEndsByItself());
  }
  // One restart is enough: the close wrote the store afresh.
  Start restart(store);
  EXPECT_TRUE(restart.prompter.Texts().empty());
  EXPECT_TRUE(restart.settings().IntroPending);
  EXPECT_EQ(SortedKeys(store).size(), 19);
}

TEST(MainWindowSettings, AStoreThatCannotBeOpenedIsToldOnceNamedAndLeftAlone) {
  // A folder in the file's place: no program, root included, can read it as
  // a file. (A file without read permission is the same case for the store;
  // the store's own test makes that one real.)
  TempSettings store;
  ASSERT_TRUE(QDir().mkpath(store.Path()));
  {
    Start run(store, [](ScriptedPrompter& p) { p.AcceptMessage(); });
    ASSERT_EQ(run.prompter.Texts().size(), 1u);
    EXPECT_EQ(run.prompter.Texts()[0],
              QStringLiteral("Не удалось прочитать настройки программы: ") +
                  QDir::toNativeSeparators(store.Path()) +
                  QStringLiteral(" (на месте файла находится папка). Программа работает с "
                                 "настройками по умолчанию и не изменит этот файл."));
    // Defaults, and a normal start: the intro plays, nothing asks to restart.
    EXPECT_EQ(run.puzzle().RowCount, 8);
    EXPECT_EQ(run.puzzle().ColCount, 10);
    EXPECT_TRUE(run.settings().IntroPending);
    run.Show();
    run.settings().CellSize = 20;
    // The close says nothing more (an unscripted message would fail) and writes nothing.
    EXPECT_TRUE(run.form->close());
  }
  EXPECT_TRUE(QFileInfo(store.Path()).isDir());
  EXPECT_TRUE(QDir(store.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(MainWindowSettings, OutOfRangeStoredCountsGiveAUsableWindow) {
  TempSettings store;
  WriteStore(store, "RowCount", 0);
  {
    auto q = store.Open();
    q->setValue(QStringLiteral("ColCount"), 200);
    q->setValue(QStringLiteral("DRowCount"), 300);  // low byte 44
    q->setValue(QStringLiteral("DColCount"), -1);   // low byte 255
  }
  Start run(store);
  EXPECT_TRUE(run.prompter.Texts().empty());
  const Puzzle& p = run.puzzle();
  EXPECT_EQ(std::vector<int>({p.RowCount, p.ColCount, p.ColumnClueDepth, p.RowClueDepth}),
            std::vector<int>({1, 127, 44, 127}));
  EXPECT_EQ(run.form->pictureGrid->RowCount(), 1);
  EXPECT_EQ(run.form->pictureGrid->ColCount(), 127);
  EXPECT_EQ(p.Picture.size(), 1u);
  EXPECT_EQ(p.Picture[0].size(), 127u);
  run.Show();
  EXPECT_FALSE(run.form->grab().isNull());
}

TEST(MainWindowSettings, StoringThatFailsIsToldAndTheWindowStillCloses) {
  TempSettings store;
  Start run(store);
  run.Show();
  // A folder where the settings file should be makes it unwritable.
  QFile::remove(store.Path());
  ASSERT_TRUE(QDir().mkdir(store.Path()));
  run.prompter.AcceptMessage();
  EXPECT_TRUE(run.form->close());
  ASSERT_EQ(run.prompter.Texts().size(), 1u);
  EXPECT_TRUE(run.prompter.Texts()[0].startsWith(
      QStringLiteral("Не удалось сохранить настройки программы")));
  EXPECT_FALSE(run.form->isVisible());
}

// "Алгоритм" shows the dialog; whatever it did, the intro mark follows the
// setting afterwards.
TEST(MainWindowSettings, AlgorithmDialogUpdatesTheIntroMark) {
  struct Case {
    const char* name;
    bool ok;
    bool expected;
  };
  for (const Case& c : {Case{"OK", true, false}, Case{"Отмена", false, true}}) {
    SCOPED_TRACE(c.name);
    TempSettings store;
    Start run(store);
    run.Show();
    bool shown = false;
    QTimer::singleShot(0, run.algorithmDialog.get(), [&] {
      shown = run.algorithmDialog->isVisible() && run.algorithmDialog->isModal();
      run.algorithmDialog->showIntroCheck->setChecked(false);
      (c.ok ? run.algorithmDialog->okButton : run.algorithmDialog->cancelButton)->click();
    });
    run.form->editAlgorithmSettings();
    EXPECT_TRUE(shown);
    EXPECT_EQ(run.settings().ShowIntro, c.expected);
    EXPECT_EQ(run.form->introAction->isChecked(), c.expected);
  }
}

TEST(MainWindowSettings, AChangedEmptyCellLookShowsAtOnceAfterTheDialog) {
  TempSettings store;
  Start run(store);
  run.Show();
  run.puzzle().Picture[0][0] = kBackground;
  run.form->RepaintPicture();
  const QRect cell = run.form->pictureGrid->CellRect(0, 0);
  const QColor black(0, 0, 0), white(255, 255, 255);
  ASSERT_EQ(run.form->pictureGrid->Canvas().pixelColor(cell.topLeft()), black) << "a cross";

  QTimer::singleShot(0, run.algorithmDialog.get(), [&] {
    run.algorithmDialog->emptyCellCombo->setCurrentIndex(1);  // "ничего"
    run.algorithmDialog->okButton->click();
  });
  run.form->editAlgorithmSettings();
  ASSERT_EQ(run.settings().ZeroCell, 1);
  // What the grid shows now, without waiting for the event loop.
  EXPECT_EQ(CountPixels(run.form->pictureGrid->Canvas(), cell, white),
            cell.width() * cell.height());
}
