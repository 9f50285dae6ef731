/*
 * Fills the menu bar with its five top-level menus and ties their items and shortcut keys to
 * handlers of the window. The created actions are kept in members, through which the rest of the
 * window later enables, checks, hides or extends them. BuildMenu therefore has to run before
 * BuildHistory, which appends undo and redo to the picture menu, and before anything that asks
 * TopLevelMenus for the list to hide and lock. The zoom keys are made on the way, once the view
 * menu that owns them exists.
 */
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/MainWindow.h"

namespace {
// The caller's member receives the menu's action, not the menu: visibility in the bar is set on
// the action, and menu() leads back from it to the QMenu. Both objects carry the same name, so a
// lookup by name has to give the type as well.
QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption, QAction*& action) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  action = menu->menuAction();
  action->setObjectName(name);
  return menu;
}

void AddSeparator(QMenu* menu, const QString& name, QAction*& action) {
  action = menu->addSeparator();
  action->setObjectName(name);
}
}  // namespace

void MainWindow::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("menuBar"));
  // Adds an item; its handler is a member of this window.
  auto item = [this](QMenu* menu, const QString& name, const QString& caption, QAction*& action,
                     void (MainWindow::*handler)(), QKeySequence shortcut = QKeySequence()) {
    // The action parameter is a reference to a member, so the member is set here, before anything
    // later in BuildMenu uses it.
    action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // The handlers take no arguments, so the checked flag that triggered carries is dropped; a
    // toggling handler has to find the state elsewhere.
    connect(action, &QAction::triggered, this, handler);
  };

  QMenu* file = AddMenu(bar, QStringLiteral("fileMenu"), QStringLiteral("&Файл"), fileMenu);
  item(file, QStringLiteral("openAction"), QStringLiteral("&Открыть"), openAction,
       &MainWindow::openFile, Qt::Key_F3);
  item(file, QStringLiteral("saveAction"), QStringLiteral("&Сохранить"), saveAction,
       &MainWindow::saveFile, Qt::Key_F2);
  item(file, QStringLiteral("exportXmlAction"), QStringLiteral("&Экспорт в XML"), exportXmlAction,
       &MainWindow::exportXml);
  item(file, QStringLiteral("importPictureAction"), QStringLiteral("&Импорт рисунка…"),
       importPictureAction, &MainWindow::importPicture);
  // The mnemonic is not the first letter, because "Экспорт в XML" already uses it in this menu;
  // "Печать…" gives way to "Последние файлы" in the same manner.
  item(file, QStringLiteral("exportPictureAction"), QStringLiteral("Экспорт &рисунка…"),
       exportPictureAction, &MainWindow::exportPicture);
  item(file, QStringLiteral("printAction"), QStringLiteral("Пе&чать…"), printAction,
       &MainWindow::printPuzzle, QKeySequence(Qt::CTRL | Qt::Key_P));
  // Only the empty submenu is made here; no entries are added to it.
  recentFilesMenu = file->addMenu(QStringLiteral("&Последние файлы"));
  recentFilesMenu->setObjectName(QStringLiteral("recentFilesMenu"));
  recentFilesMenu->menuAction()->setObjectName(QStringLiteral("recentFilesAction"));
  AddSeparator(file, QStringLiteral("fileSeparator"), fileSeparator);
  // Built without item, whose handler must be a void member of MainWindow: close belongs to
  // QWidget and returns bool. It sends a close event, which can still be refused.
  quitAction = file->addAction(QStringLiteral("&Выход"));
  quitAction->setObjectName(QStringLiteral("quitAction"));
  quitAction->setShortcut(Qt::Key_F10);
  connect(quitAction, &QAction::triggered, this, &QWidget::close);

  QMenu* view = AddMenu(bar, QStringLiteral("viewMenu"), QStringLiteral("&Вид"), viewMenu);
  item(view, QStringLiteral("cellSizeAction"), QStringLiteral("&Размер клетки"), cellSizeAction,
       &MainWindow::editCellSize);
  item(view, QStringLiteral("gridSizeAction"), QStringLiteral("&Кол-во клеток"), gridSizeAction,
       &MainWindow::editGridSize);
  AddSeparator(view, QStringLiteral("viewSeparator"), viewSeparator);
  item(view, QStringLiteral("paletteAction"), QStringLiteral("&Палитра"), paletteAction,
       &MainWindow::editPalette);
  AddSeparator(view, QStringLiteral("viewExtrasSeparator"), viewExtrasSeparator);
  item(view, QStringLiteral("fitToWindowAction"), QStringLiteral("По размеру &окна"),
       fitToWindowAction, &MainWindow::fitToWindow);
  item(view, QStringLiteral("fiveCellLinesAction"), QStringLiteral("&Линии через 5 клеток"),
       fiveCellLinesAction, &MainWindow::toggleFiveCellLines);
  fiveCellLinesAction->setCheckable(true);
  // Reads viewMenu, so it cannot move above the AddMenu call that sets it.
  BuildZoomActions();

  QMenu* picture =
      AddMenu(bar, QStringLiteral("pictureMenu"), QStringLiteral("&Рисунок"), pictureMenu);
  item(picture, QStringLiteral("buildAction"), QStringLiteral("&Построить"), buildAction,
       &MainWindow::build, Qt::Key_F9);
  item(picture, QStringLiteral("newAction"), QStringLiteral("&Новый"), newAction,
       &MainWindow::newPuzzle);
  item(picture, QStringLiteral("clearAction"), QStringLiteral("&Очистить"), clearAction,
       &MainWindow::clearPicture, Qt::Key_F8);
  item(picture, QStringLiteral("traceAction"), QStringLiteral("&Трассировка"), traceAction,
       &MainWindow::buildWithTrace, Qt::Key_F7);
  item(picture, QStringLiteral("enterNumbersAction"), QStringLiteral("&Ввести числа"),
       enterNumbersAction, &MainWindow::enterNumbers);
  AddSeparator(picture, QStringLiteral("pictureSeparator"), pictureSeparator);
  // Check marks follow the settings: handlers set them, Qt's own toggle is
  // overwritten each time.
  item(picture, QStringLiteral("colorAssignmentAction"), QStringLiteral("&Задание цвета"),
       colorAssignmentAction, &MainWindow::toggleColorAssignment);
  colorAssignmentAction->setCheckable(true);
  item(picture, QStringLiteral("changeCurrentColorAction"),
       QStringLiteral("&Изменить текущий цвет"), changeCurrentColorAction,
       &MainWindow::changeCurrentColor);
  // Starts disabled, next to a colour assignment item that starts unchecked; nothing in this
  // method enables it later.
  changeCurrentColorAction->setEnabled(false);
  // Called after the items above, so what it appends to the menu lands below them, and the undo
  // and redo of BuildHistory come lower still.
  BuildAuthoringActions(picture);

  QMenu* setup =
      AddMenu(bar, QStringLiteral("settingsMenu"), QStringLiteral("&Настройки"), settingsMenu);
  item(setup, QStringLiteral("algorithmAction"), QStringLiteral("&Алгоритм"), algorithmAction,
       &MainWindow::editAlgorithmSettings);
  item(setup, QStringLiteral("introAction"), QStringLiteral("&Заставка"), introAction,
       &MainWindow::toggleIntro);
  introAction->setCheckable(true);
  // Setting the mark from code emits toggled but not triggered, so toggleIntro does not run here.
  introAction->setChecked(true);

  QMenu* help = AddMenu(bar, QStringLiteral("helpMenu"), QStringLiteral("&Помощь"), helpMenu);
  item(help, QStringLiteral("aboutAction"), QStringLiteral("&О программе"), aboutAction,
       &MainWindow::showAbout, Qt::Key_F1);
}

void MainWindow::BuildZoomActions() {
  // Not menu items, but owned by the "Вид" menu so that whatever locks the
  // menus locks the zoom keys too.
  QObject* owner = viewMenu->menu();
  auto zoom = [this, owner](const QString& name, QAction*& action, void (MainWindow::*handler)(),
                            const QList<QKeySequence>& keys) {
    action = new QAction(owner);
    action->setObjectName(name);
    action->setShortcuts(keys);
    // A shortcut works only for an action that has been added to a widget; being a child of the
    // menu is not enough, so the window takes the action too.
    addAction(action);
    connect(action, &QAction::triggered, this, handler);
  };
  // Ctrl+= too, where plus needs Shift.
  zoom(QStringLiteral("zoomInAction"), zoomInAction, &MainWindow::zoomIn,
       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  zoom(QStringLiteral("zoomOutAction"), zoomOutAction, &MainWindow::zoomOut,
       {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
  zoom(QStringLiteral("zoomResetAction"), zoomResetAction, &MainWindow::zoomToChosenSize,
       {QKeySequence(Qt::CTRL | Qt::Key_0)});
}

QList<QAction*> MainWindow::TopLevelMenus() const {
  // SetSearchControls and SetMenusVisible hide and lock just the menus listed here. A new
  // top-level menu must join the list, or it would stay visible and be left out of the lock during
  // a search or the intro.
  return {fileMenu, viewMenu, pictureMenu, settingsMenu, helpMenu};
}
