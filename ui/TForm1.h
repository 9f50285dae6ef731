#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "intro/IntroServices.h"
#include "intro/IntroSurface.h"
#include "intro/IntroWindow.h"
#include "settings/SettingsStore.h"
#include "solver/SolverFlags.h"
#include "solver/SolverHost.h"
#include "ui/AppState.h"
#include "ui/MenuItemsLock.h"

class QAction;
class QPainter;
class QPushButton;
class TPrompter;
class TStatusBar;
class TStringGrid;
class TCellNumbDlg;
class TCellSizeDlg;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;

// Opens the store the settings are read from and written to. The application
// uses the user's own; tests pass a temporary file.
using TSettingsOpener = std::function<std::unique_ptr<QSettings>()>;

// The main window: row clues (StringGrid1) left of the picture (StringGrid3),
// column clues (StringGrid2) above it, the status bar and the menu. It is
// also the solver's host. Handlers live in files by feature:
// Form1Build.cpp, Form1Files.cpp, Form1Edit.cpp, Form1Settings.cpp,
// Form1Help.cpp; painting in Form1Paint.cpp; the solver host in Form1Host.cpp;
// the intro's stage in Form1Intro.cpp.
class TForm1 : public QMainWindow, public TSolverHost, public TIntroWindow {
  Q_OBJECT
 public:
  TForm1(TAppState& state, TPrompter& prompter,
         TSettingsOpener openSettings = OpenTessellonSettings, QWidget* parent = nullptr);
  ~TForm1() override;

  TJP& JP;
  TSettings& Settings;
  TPrompter& Prompter;

  // Controls; all owned by the window.
  QWidget* ClientArea = nullptr;
  TStringGrid* StringGrid1 = nullptr;  // row clues: DColCount x RowCount
  TStringGrid* StringGrid2 = nullptr;  // column clues: ColCount x DRowCount
  TStringGrid* StringGrid3 = nullptr;  // picture: ColCount x RowCount
  TStatusBar* StatusBar1 = nullptr;
  QPushButton* Button1 = nullptr;      // "Cancel" of the search
  // Menu: N1 "Файл", N11 "Вид", N2 "Рисунок", N17 "Настройки", N18 "Помощь";
  // N7, N12, N15 separators; N8 "Выход"; N20 is not used.
  QAction *N1 = nullptr, *N2 = nullptr, *N3 = nullptr, *N4 = nullptr, *N5 = nullptr,
          *N6 = nullptr, *N7 = nullptr, *N8 = nullptr, *N9 = nullptr, *N10 = nullptr,
          *N11 = nullptr, *N12 = nullptr, *N13 = nullptr, *N14 = nullptr, *N15 = nullptr,
          *N16 = nullptr, *N17 = nullptr, *N18 = nullptr, *N19 = nullptr, *N21 = nullptr,
          *N22 = nullptr, *N23 = nullptr, *N24 = nullptr, *N25 = nullptr;
  // "Экспорт в XML" in "Файл", after "Сохранить".
  QAction* ExportXmlItem = nullptr;
  // The five top-level menus, left to right.
  QList<QAction*> TopLevelMenus() const;

  // The dialogs, created after this window by the application; not owned here
  // and null until set.
  TCellNumbDlg* CellNumbDlg = nullptr;
  TCellSizeDlg* CellSizeDlg = nullptr;
  TForm4* Form4 = nullptr;
  TForm5* Form5 = nullptr;
  TForm6* Form6 = nullptr;
  TForm7* Form7 = nullptr;
  TForm8* Form8 = nullptr;

  // Trace mode and the Cancel button's request, read by the build.
  TSolverFlags SolverFlags;

  // Folder the open-file dialog starts in (the stored last folder).
  QString OpenDialog1InitialDir;

  // Lays the three grids out for the four counts and CellSize. Changes no
  // field of the puzzle and does not repaint.
  void ApplyGridSizes();
  // Sets a status panel's text and shows it at once.
  void SetStatusPanel(int panel, const QString& text);
  bool IsSearching() const { return searching_; }

  // Cell painting, called by the grids and the status bar.
  void StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  void StringGrid2DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  void StringGrid3DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  void StatusBar1DrawPanel(QPainter& painter, int panel, const QRect& rect);

  // TSolverHost.
  void PaintCellDirect(int row, int col, std::uint8_t value) override;
  void RepaintPicture() override;
  void BlankUndetermined() override;
  void SetStatusText(int panel, const std::string& text) override;
  bool Confirm(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  void ProcessMessages() override;
  void SetSearchControls(bool searching) override;
  std::uint32_t NowMs() override;

  // TIntroWindow: the intro turns this window into its stage.
  QRect OuterGeometry() const override;
  void SetOuterGeometry(const QRect& frame) override;
  QSize ScreenSize() const override;
  void SetMenusVisible(bool visible) override;
  void SetGridsVisible(bool visible) override;
  QColor WindowColor() const override;
  void SetWindowColor(const QColor& color) override;
  void SetIntroCanvasShown(bool shown) override;
  QImage& IntroCanvas() override;
  void RepaintNow() override;

  // Where the intro played at the first activation gets its randomness and
  // sleeps; the real ones unless a test fixes them.
  void SetIntroServices(std::function<TIntroServices()> make) { makeIntroServices_ = std::move(make); }

 public slots:
  void N3Click();   // "Очистить"
  void N4Click();   // "Открыть"
  void N5Click();   // "Новый"
  void N6Click();   // "Сохранить"
  void ExportXmlItemClick();  // "Экспорт в XML"
  void N9Click();   // "Размер клетки"
  void N10Click();  // "Кол-во клеток"
  void N13Click();  // "Построить"
  void N14Click();  // "Палитра"
  void N16Click();  // "Задание цвета"
  void N19Click();  // "Алгоритм"
  void N21Click();  // "О программе"
  void N22Click();  // "Трассировка"
  void N23Click();  // "Ввести числа"
  void N24Click();  // "Изменить текущий цвет"
  void N25Click();  // "Заставка"
  void Button1Click();
  // Every activation of the window.
  void FormActivate();

 public:
  // Selection in the clue grids; false refuses it.
  bool StringGrid1SelectCell(int col, int row);
  bool StringGrid2SelectCell(int col, int row);

  // Reads the settings, the four counts and the window geometry, or takes
  // the defaults; false when the stored values are damaged.
  bool LoadSettingsOnCreate();
  // Writes them back when the window closes; a failure is told to the user
  // and does not stop the close.
  void StoreSettingsOnClose();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildControls();
  void BuildMenu();
  void FormCreate();
  void KeepBottomControlsInPlace();

  TSettingsOpener openSettings_;
  // The stored outer frame, placed again once the first show tells the
  // frame's size; unset when the window keeps its designed geometry.
  bool placeAgainOnFirstShow_ = false;
  TWindowGeometry startGeometry_;
  QElapsedTimer clock_;
  bool searching_ = false;
  // Enabled states of the menu items, kept while the search disables them.
  TMenuItemsLock searchMenuLock_;

  std::function<TIntroServices()> makeIntroServices_ = ProductionIntroServices;
  // The intro's drawing surface over the client area, while it is shown.
  std::unique_ptr<TIntroSurface> introSurface_;
  QImage noIntroCanvas_;
  // Enabled states of the menu items, kept while the intro hides the menus.
  TMenuItemsLock introMenuLock_;
  bool introMenusHidden_ = false;
  // A maximised or full-screen window leaves that state for the stage and
  // takes it back when the intro gives the menus back.
  Qt::WindowStates stateBeforeIntro_ = Qt::WindowNoState;
  // The control that had the focus before the intro hid the grids.
  QPointer<QWidget> focusBeforeIntro_;
};
