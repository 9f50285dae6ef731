// Files opened from the desktop: named on the command line, dropped on the
// window, or chosen from "Последние файлы"; all open as "Открыть" does.
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "FilesFixture.h"
#include "support/TsnExample.h"

namespace {
// The title of a window with an open file is the bare file name, without its folder, followed by
// this tail.
const QString kCaptionTail = QStringLiteral(" - Тесселлон");
}  // namespace

class DesktopOpeningTest : public FilesFixture {
 protected:
  // Writes a puzzle of 2 rows, while the window starts with one of 8, so RowCount alone tells
  // whether the file was loaded.
  QString MakeFile(const QString& name) {
    WriteFile(name, kTsn2x2);
    return Path(name);
  }
  // The paths the recent menu offers, newest first, from its visible items.
  static QStringList RecentMenuPaths(const MainWindow& window) {
    QStringList paths;
    // The path is taken from the item's data because its text also carries a number and doubled
    // ampersands.
    for (const QAction* item : window.recentFilesMenu->actions())
      if (item->isVisible()) paths << item->data().toString();
    return paths;
  }
  // Sends a drag of urls over the window and, if it was accepted, the drop.
  bool Drop(const QList<QUrl>& urls) {
    // Both events keep only a pointer to this data, so it has to outlive the two sendEvent calls.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(50, 50);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    // A refused enter ends the drag without a drop, so false can mean a refusal at either stage.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    return drop.isAccepted();
  }
};

TEST_F(DesktopOpeningTest, TheFirstFileOnTheCommandLineOpensAtStart) {
  const QString first = MakeFile(QStringLiteral("first.tsn"));
  const QString second = MakeFile(QStringLiteral("second.tsn"));
  form.OpenFromCommandLine({first, second});
  EXPECT_EQ(form.windowTitle(), QStringLiteral("first.tsn") + kCaptionTail);
  EXPECT_EQ(puzzle.RowCount, 2);
  EXPECT_EQ(Texts(*form.rowClueGrid), (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(form.openDialogFolder, dir.path() + QLatin1Char('/'));
  // The second file is missing here too, so it was not opened and then replaced by the first.
  EXPECT_EQ(form.recentFiles.Paths(), QStringList{first});

  form.OpenFromCommandLine({});  // nothing named: nothing happens
  EXPECT_EQ(form.windowTitle(), QStringLiteral("first.tsn") + kCaptionTail);
}

TEST_F(DesktopOpeningTest, AMissingOrRefusedFileOnTheCommandLineSaysWhatOpenWouldSay) {
  for (const QString& name : {QStringLiteral("missing.tsn"), QStringLiteral("notes.txt")}) {
    SCOPED_TRACE(name.toStdString());
    // Only notes.txt is created: missing.tsn fails because it is absent, notes.txt although it
    // exists.
    if (name.endsWith(QStringLiteral(".txt"))) WriteFile(name, "text");
    // Opening through the command first records its message as the expected text for the command
    // line.
    Open(Path(name), 1);
    const QString byOpen = prompter.Texts().back();
    prompter.AcceptMessage();
    form.OpenFromCommandLine({Path(name)});
    EXPECT_EQ(prompter.Texts().back(), byOpen);
    EXPECT_EQ(puzzle.RowCount, 8) << "the start-up puzzle stays";
  }
  EXPECT_TRUE(form.recentFiles.Paths().isEmpty());
}

TEST_F(DesktopOpeningTest, ADroppedFileOpensUnlessTheMenusAreLocked) {
  const QString path = MakeFile(QStringLiteral("dropped.tsn"));
  EXPECT_FALSE(Drop({QUrl(QStringLiteral("https://example.org/a.tsn"))})) << "not a local file";
  form.SetSearchControls(true);
  EXPECT_FALSE(Drop({QUrl::fromLocalFile(path)})) << "the search owns the puzzle";
  form.SetSearchControls(false);
  // Neither refused drop has replaced the start-up puzzle.
  EXPECT_EQ(puzzle.RowCount, 8);

  // The web address in front is passed over and the local file behind it opens.
  EXPECT_TRUE(Drop({QUrl(QStringLiteral("https://example.org/a.tsn")), QUrl::fromLocalFile(path)}));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("dropped.tsn") + kCaptionTail);
  EXPECT_EQ(puzzle.RowCount, 2);

  // A dropped file that cannot be read is told like "Открыть" tells it.
  prompter.AcceptMessage();
  // The drop counts as accepted even though reading fails, since the file is missed only after the
  // URL has been taken.
  EXPECT_TRUE(Drop({QUrl::fromLocalFile(Path(QStringLiteral("gone.tsn")))}));
  EXPECT_TRUE(prompter.Texts().back().startsWith(QStringLiteral("Не удалось прочитать файл")));
}

TEST_F(DesktopOpeningTest, RecentFilesKeepTheEightNewestAcrossRuns) {
  QStringList opened;
  for (int i = 1; i <= 9; ++i) {
    // Prepending keeps the newest first: opened[0] is p9.tsn and opened[8] is p1.tsn.
    opened.prepend(MakeFile(QStringLiteral("p%1.tsn").arg(i)));
    Open(opened.front());
  }
  Open(opened[3]);  // opening again moves it to the top, once
  // The first eight are p9 to p2, so p1 has fallen out. Moving index 3 to the front gives p6, p9,
  // p8, p7, p5, p4, p3, p2.
  QStringList expected = opened.mid(0, 8);
  expected.move(3, 0);
  EXPECT_EQ(RecentMenuPaths(form), expected);
  EXPECT_TRUE(form.recentFilesMenu->menuAction()->isEnabled());
  EXPECT_EQ(form.recentFilesMenu->actions().first()->text(),
            QStringLiteral("&1 ") + QDir::toNativeSeparators(expected.front()));
  ASSERT_TRUE(form.close());

  AppState nextState;
  ScriptedPrompter nextPrompter;
  // The second window has its own state and prompter and shares only the stored settings, so the
  // list must have come through them.
  MainWindow next(nextState, nextPrompter, storedSettings.Opener());
  EXPECT_EQ(RecentMenuPaths(next), expected);
  // Index 2 is p8, which then moves ahead of p6 and p9.
  next.recentFilesMenu->actions()[2]->trigger();
  EXPECT_EQ(next.windowTitle(), QFileInfo(expected[2]).fileName() + kCaptionTail);
  expected.move(2, 0);
  EXPECT_EQ(RecentMenuPaths(next), expected);
}

TEST_F(DesktopOpeningTest, AChosenRecentFileThatIsGoneLeavesTheListWithAMessage) {
  const QString kept = MakeFile(QStringLiteral("kept.tsn"));
  const QString gone = MakeFile(QStringLiteral("gone & lost.tsn"));
  Open(kept);
  // Opened last, so it is the first menu item, the one triggered below.
  Open(gone);
  EXPECT_EQ(form.recentFilesMenu->actions().first()->text(),
            QStringLiteral("&1 ") + QDir::toNativeSeparators(dir.path()) + QDir::separator() +
                QStringLiteral("gone && lost.tsn"))
      << "an ampersand in a name is shown, not taken as a mnemonic";
  // The file is deleted while the menu still lists it, so the loss shows only when the item is
  // chosen.
  ASSERT_TRUE(QFile::remove(gone));
  prompter.AcceptMessage();
  form.recentFilesMenu->actions().first()->trigger();
  ASSERT_EQ(prompter.Texts().size(), 1u);
  EXPECT_TRUE(prompter.Texts().back().startsWith(QStringLiteral("Не удалось прочитать файл")));
  EXPECT_EQ(RecentMenuPaths(form), QStringList{kept});
  // An unsupported or damaged file that is still there stays in the list.
  WriteFile(QStringLiteral("kept.tsn"), QByteArray::fromHex("00"));
  prompter.AcceptMessage();
  // The file now holds a single zero byte: reading it fails, but it exists, so its entry remains.
  form.recentFilesMenu->actions().first()->trigger();
  EXPECT_EQ(RecentMenuPaths(form), QStringList{kept});
}
