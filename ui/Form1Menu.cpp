/*
 * Builds the main window's menu bar and connects its items to the window's click handlers. The
 * created actions are stored in the window's fields, through which other methods later set check
 * marks, enable items and hide whole menus. BuildMenu must therefore run before FormCreate, which
 * already sets the mark of N25.
 */
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/TForm1.h"

namespace {
// Returns the menu for adding items and stores its menuAction in action. That action stands for
// the menu's title in the bar, so hiding it hides the whole menu; TopLevelMenus relies on this.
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

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  // Adds an item; its handler is a member of this window.
  auto item = [this](QMenu* menu, const QString& name, const QString& caption, QAction*& action,
                     void (TForm1::*handler)(), QKeySequence shortcut = QKeySequence()) {
    action = menu->addAction(caption);
    action->setObjectName(name);
    // The default, an empty sequence, leaves the item without a key.
    action->setShortcut(shortcut);
    // triggered carries the new check state, but the handlers take no argument, so Qt drops it; a
    // handler has to work out the new state from Settings.
    connect(action, &QAction::triggered, this, handler);
  };

  QMenu* file = AddMenu(bar, QStringLiteral("N1"), QStringLiteral("Файл"), N1);
  item(file, QStringLiteral("N4"), QStringLiteral("Открыть"), N4, &TForm1::N4Click, Qt::Key_F3);
  item(file, QStringLiteral("N6"), QStringLiteral("Сохранить"), N6, &TForm1::N6Click, Qt::Key_F2);
  item(file, QStringLiteral("ExportXmlItem"), QStringLiteral("Экспорт в XML"), ExportXmlItem,
       &TForm1::ExportXmlItemClick);
  AddSeparator(file, QStringLiteral("N7"), N7);
  // Added by hand because item accepts only void members of TForm1, and QWidget::close returns
  // bool. Closing this way still passes through closeEvent, which during a search only requests
  // the cancel and keeps the window open.
  N8 = file->addAction(QStringLiteral("Выход"));
  N8->setObjectName(QStringLiteral("N8"));
  N8->setShortcut(Qt::Key_F10);
  connect(N8, &QAction::triggered, this, &QWidget::close);

  QMenu* view = AddMenu(bar, QStringLiteral("N11"), QStringLiteral("Вид"), N11);
  item(view, QStringLiteral("N9"), QStringLiteral("Размер клетки"), N9, &TForm1::N9Click);
  item(view, QStringLiteral("N10"), QStringLiteral("Кол-во клеток"), N10, &TForm1::N10Click);
  AddSeparator(view, QStringLiteral("N12"), N12);
  item(view, QStringLiteral("N14"), QStringLiteral("Палитра"), N14, &TForm1::N14Click);

  QMenu* picture = AddMenu(bar, QStringLiteral("N2"), QStringLiteral("Рисунок"), N2);
  item(picture, QStringLiteral("N13"), QStringLiteral("Построить"), N13, &TForm1::N13Click,
       Qt::Key_F9);
  item(picture, QStringLiteral("N5"), QStringLiteral("Новый"), N5, &TForm1::N5Click);
  item(picture, QStringLiteral("N3"), QStringLiteral("Очистить"), N3, &TForm1::N3Click,
       Qt::Key_F8);
  item(picture, QStringLiteral("N22"), QStringLiteral("Трассировка"), N22, &TForm1::N22Click,
       Qt::Key_F7);
  item(picture, QStringLiteral("N23"), QStringLiteral("Ввести числа"), N23, &TForm1::N23Click);
  AddSeparator(picture, QStringLiteral("N15"), N15);
  // Check marks follow the settings: handlers set them, Qt's own toggle is
  // overwritten each time.
  item(picture, QStringLiteral("N16"), QStringLiteral("Задание цвета"), N16, &TForm1::N16Click);
  N16->setCheckable(true);
  item(picture, QStringLiteral("N24"), QStringLiteral("Изменить текущий цвет"), N24,
       &TForm1::N24Click);
  // Changing the current colour makes sense only in colour mode, so N16Click enables and disables
  // this item together with the mode.
  N24->setEnabled(false);

  QMenu* settings = AddMenu(bar, QStringLiteral("N17"), QStringLiteral("Настройки"), N17);
  item(settings, QStringLiteral("N19"), QStringLiteral("Алгоритм"), N19, &TForm1::N19Click);
  item(settings, QStringLiteral("N25"), QStringLiteral("Заставка"), N25, &TForm1::N25Click);
  N25->setCheckable(true);
  // Holds only until FormCreate copies Settings.ShowIntro into the mark. setChecked does not emit
  // triggered, so neither call runs N25Click.
  N25->setChecked(true);

  QMenu* help = AddMenu(bar, QStringLiteral("N18"), QStringLiteral("Помощь"), N18);
  item(help, QStringLiteral("N21"), QStringLiteral("О программе"), N21, &TForm1::N21Click,
       Qt::Key_F1);
}

// The titles in bar order, valid once BuildMenu has run. The search and the intro hide the menus
// through this list, so a new top-level menu must be added here or it stays visible during both.
QList<QAction*> TForm1::TopLevelMenus() const { return {N1, N11, N2, N17, N18}; }
