#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "intro/AboutDialog.h"
#include "ui/AppState.h"
#include "ui/MainWindow.h"
#include "ui/QtPrompter.h"
#include "ui/dialogs/AlgorithmDialog.h"
#include "ui/dialogs/CellSizeDialog.h"
#include "ui/dialogs/ColorCountDialog.h"
#include "ui/dialogs/GridSizeDialog.h"
#include "ui/dialogs/ImageImportDialog.h"
#include "ui/dialogs/NumberEntryDialog.h"
#include "ui/dialogs/PaletteDialog.h"
#include "ui/dialogs/SheetOptionsDialog.h"

namespace {
// The installed theme icon when there is one, else the copy built in.
QIcon ApplicationIcon() {
  QIcon builtIn;
  for (int size : {16, 32, 48, 256})
    builtIn.addFile(QStringLiteral(":/icons/tessellon-%1.png").arg(size), QSize(size, size));
  return QIcon::fromTheme(QStringLiteral("org.orvel.Tessellon"), builtIn);
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Orvel"));
  QApplication::setApplicationName(QStringLiteral("Tessellon"));
  QApplication::setDesktopFileName(QStringLiteral("org.orvel.Tessellon"));
  QApplication::setWindowIcon(ApplicationIcon());

  // The interface is Russian, so Qt's own dialogs speak Russian too.
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTranslator);

  AppState state;
  QtPrompter prompter;
  MainWindow mainWindow(state, prompter);
  prompter.SetParentWindow(&mainWindow);

  // The dialogs are created here, once, after the main window and in this
  // order: GridSizeDialog, CellSizeDialog, ColorCountDialog, PaletteDialog, AlgorithmDialog,
  // AboutDialog, NumberEntryDialog, SheetOptionsDialog, ImageImportDialog. Each is held by a
  // std::unique_ptr declared after mainWindow (so it goes first at exit) and made known to the main
  // window.
  auto gridSizeDialog = std::make_unique<GridSizeDialog>(mainWindow);
  mainWindow.gridSizeDialog = gridSizeDialog.get();
  auto cellSizeDialog = std::make_unique<CellSizeDialog>(mainWindow);
  mainWindow.cellSizeDialog = cellSizeDialog.get();
  auto countDialog = std::make_unique<ColorCountDialog>(mainWindow);
  mainWindow.colorCountDialog = countDialog.get();
  auto paletteDialog = std::make_unique<PaletteDialog>(mainWindow);
  mainWindow.paletteDialog = paletteDialog.get();
  auto algorithmDialog = std::make_unique<AlgorithmDialog>(state.settings, &mainWindow);
  mainWindow.algorithmDialog = algorithmDialog.get();
  auto aboutDialog = std::make_unique<AboutDialog>(&mainWindow, &mainWindow);
  mainWindow.aboutDialog = aboutDialog.get();
  auto entryDialog = std::make_unique<NumberEntryDialog>(mainWindow);
  mainWindow.numberEntryDialog = entryDialog.get();
  auto sheetDialog = std::make_unique<SheetOptionsDialog>(&mainWindow);
  mainWindow.sheetOptionsDialog = sheetDialog.get();
  auto importDialog = std::make_unique<ImageImportDialog>(&mainWindow);
  mainWindow.imageImportDialog = importDialog.get();

  // A file named on the command line opens before the window shows, so the
  // intro, if it plays, ends on that puzzle. --quit-after-load is for checking
  // an installed copy without a user: the window closes as soon as it shows,
  // and the exit status tells whether the puzzle was taken.
  QStringList arguments = QApplication::arguments().mid(1);
  const bool quitAfterLoad = arguments.removeAll(QStringLiteral("--quit-after-load")) > 0;
  const bool opened = mainWindow.OpenFromCommandLine(arguments);
  mainWindow.show();
  if (quitAfterLoad) QTimer::singleShot(0, &mainWindow, &QWidget::close);
  const int status = app.exec();
  return quitAfterLoad && status == 0 && !opened ? 1 : status;
}
