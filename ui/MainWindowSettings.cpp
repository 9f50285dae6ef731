// The settings dialog, the intro switch, and the stored settings read when
// the window is created and written when it closes.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include "settings/ViewAndRecentSettings.h"
#include "settings/WindowPlacement.h"
#include "ui/MainWindow.h"
#include "ui/Prompter.h"
#include "ui/StringGrid.h"
#include "ui/dialogs/AlgorithmDialog.h"

namespace {

bool IsNormalState(const QWidget& window) {
  return !(window.windowState() &
           (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

QString StoreFailedMessage(const QSettings& store) {
  return QStringLiteral("Не удалось сохранить настройки программы: ") +
         QDir::toNativeSeparators(store.fileName());
}

// Ends the application once its loop runs. A request made before that,
// even one met by events processed early (a window shown and painted before
// the loop), would be dropped by Qt, so it waits for the loop.
void QuitOnceTheLoopRuns() {
  QTimer::singleShot(0, qApp, [] {
    if (QThread::currentThread()->loopLevel() == 0)
      QuitOnceTheLoopRuns();
    else
      QCoreApplication::quit();
  });
}

}  // namespace

void MainWindow::editAlgorithmSettings() {
  if (!algorithmDialog) return;
  algorithmDialog->exec();
  // "OK" may have changed the intro switch, the method or how empty cells look.
  introAction->setChecked(settings.ShowIntro);
  OfferTraceForMethod();
  RepaintPicture();
}

void MainWindow::toggleIntro() {
  settings.ShowIntro = !settings.ShowIntro;
  // Qt has already toggled the checkable item; the setting decides its mark.
  introAction->setChecked(settings.ShowIntro);
}

bool MainWindow::LoadSettingsOnCreate() {
  const std::unique_ptr<QSettings> store = openSettings_();
  const SettingsLoadResult loaded = LoadSettings(*store, settings, puzzle);
  openDialogFolder = loaded.OpenDialogDir;
  QStringList recent;
  LoadViewAndRecentSettings(*store, settings, recent);
  recentFiles.SetPaths(recent);

  // Without a stored frame the window keeps its designed client size; a
  // stored frame (or the part of it read before damage) is the outer one.
  if (loaded.GeometryFromStore || !(loaded.Geometry == kDesignedGeometry)) {
    startGeometry_ = loaded.Geometry;
    ApplyOuterGeometry(*this, startGeometry_);
    placeAgainOnFirstShow_ = true;
  }

  if (loaded.Status == SettingsLoadStatus::Unreadable) {
    // Said once; the close leaves the store alone instead of failing on it.
    prompter.ShowMessage(UnreadableSettingsMessage(*store));
    storeSettingsOnClose_ = false;
    return true;
  }
  if (loaded.Status != SettingsLoadStatus::Damaged) return true;
  replaceStoreFileOnClose_ = loaded.Unparsable;
  prompter.ShowMessage(DamagedSettingsMessage());
  // Quitting closes the window first, so the close stores the values now in
  // force and the restart the message asks for finds readable settings.
  QuitOnceTheLoopRuns();
  return false;
}

// A window manager frames a shown window some time after the show (longer on
// a busy machine), and only then is the frame's size known; placing the
// stored outer frame before that would give the client area the outer size,
// and every close would store a frame larger by the frame. Without a frame
// (no window manager, offscreen) the placement before the show was exact
// already, so after a few seconds without one nothing more is done.
void MainWindow::PlaceStoredFrameOnceFramed(int triesLeft) {
  if (windowState() != Qt::WindowNoState) return;
  if (frameGeometry().size() != geometry().size()) {
    ApplyOuterGeometry(*this, startGeometry_);
    return;
  }
  if (triesLeft > 0)
    QTimer::singleShot(20, this, [this, triesLeft] { PlaceStoredFrameOnceFramed(triesLeft - 1); });
}

void MainWindow::StoreSettingsOnClose() {
  if (!storeSettingsOnClose_) return;
  std::unique_ptr<QSettings> store = openSettings_();
  if (replaceStoreFileOnClose_ && RemoveStoreFile(*store)) store = openSettings_();
  StoreViewAndRecentSettings(*store, settings, recentFiles.Paths());
  if (StoreSettings(*store, settings, puzzle, OuterGeometryOf(*this), IsNormalState(*this)) ==
      SettingsStoreStatus::Failed)
    prompter.ShowMessage(StoreFailedMessage(*store));
}
