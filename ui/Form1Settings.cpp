// The settings dialog, the intro switch, and the stored settings read when
// the window is created and written when it closes.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include "settings/WindowPlacement.h"
#include "ui/TForm1.h"
#include "ui/TPrompter.h"
#include "ui/TStringGrid.h"
#include "ui/dialogs/TForm6.h"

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

void TForm1::N19Click() {
  if (!Form6) return;
  Form6->exec();
  // "OK" may have changed the intro switch or how empty cells look.
  N25->setChecked(Settings.ShowIntro);
  RepaintPicture();
}

void TForm1::N25Click() {
  Settings.ShowIntro = !Settings.ShowIntro;
  // Qt has already toggled the checkable item; the setting decides its mark.
  N25->setChecked(Settings.ShowIntro);
}

bool TForm1::LoadSettingsOnCreate() {
  const std::unique_ptr<QSettings> store = openSettings_();
  const TSettingsLoadResult loaded = LoadSettings(*store, Settings, JP);
  OpenDialog1InitialDir = loaded.OpenDialogDir;

  // Without a stored frame the window keeps its designed client size; a
  // stored frame (or the part of it read before damage) is the outer one.
  if (loaded.GeometryFromStore || !(loaded.Geometry == kDesignedGeometry)) {
    startGeometry_ = loaded.Geometry;
    ApplyOuterGeometry(*this, startGeometry_);
    placeAgainOnFirstShow_ = true;
  }

  if (loaded.Status != TSettingsLoadStatus::Damaged) return true;
  Prompter.ShowMessage(DamagedSettingsMessage());
  // Quitting closes the window first, so the close stores the values now in
  // force and the restart the message asks for finds readable settings.
  QuitOnceTheLoopRuns();
  return false;
}

void TForm1::StoreSettingsOnClose() {
  const std::unique_ptr<QSettings> store = openSettings_();
  if (StoreSettings(*store, Settings, JP, OuterGeometryOf(*this), IsNormalState(*this)) ==
      TSettingsStoreStatus::Failed)
    Prompter.ShowMessage(StoreFailedMessage(*store));
}
