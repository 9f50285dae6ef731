#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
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
#include "ui/FramePacer.h"
#include "ui/MenuItemsLock.h"
#include "ui/RecentFiles.h"

class QAction;
class CanvasPixels;
class QMenu;
class GridScrollArea;
class QPainter;
class QPushButton;
class Prompter;
class StatusPanels;
class StringGrid;
class GridSizeDialog;
class CellSizeDialog;
class ColorCountDialog;
class PaletteDialog;
class AlgorithmDialog;
class AboutDialog;
class NumberEntryDialog;
class SheetOptionsDialog;
class ImageImportDialog;
class EditHistory;
class InputGate;
struct PuzzleSnapshot;

// Opens the store the settings are read from and written to. The application
// uses the user's own; tests pass a temporary file.
using SettingsOpener = std::function<std::unique_ptr<QSettings>()>;

// The main window: row clues (rowClueGrid) left of the picture (pictureGrid),
// column clues (columnClueGrid) above it, the status bar and the menu. It is
// also the solver's host. Handlers live in files by feature:
// MainWindowBuild.cpp, MainWindowFiles.cpp, MainWindowEdit.cpp, MainWindowSettings.cpp,
// MainWindowHelp.cpp; painting in MainWindowPaint.cpp; the solver host in MainWindowHost.cpp;
// the intro's stage in MainWindowIntro.cpp; undo and redo in MainWindowHistory.cpp.
class MainWindow : public QMainWindow, public SolverHost, public IntroWindow {
  Q_OBJECT
 public:
  MainWindow(AppState& state, Prompter& prompter,
             SettingsOpener openSettings = OpenTessellonSettings, QWidget* parent = nullptr);
  ~MainWindow() override;

  Puzzle& puzzle;
  Settings& settings;
  Prompter& prompter;

  // Controls; all owned by the window.
  QWidget* clientArea = nullptr;
  // Holds the three grids and scrolls them; fills the client area above the status bar.
  GridScrollArea* gridArea = nullptr;
  StringGrid* rowClueGrid = nullptr;     // row clues: RowClueDepth x RowCount
  StringGrid* columnClueGrid = nullptr;  // column clues: ColCount x ColumnClueDepth
  StringGrid* pictureGrid = nullptr;     // picture: ColCount x RowCount
  StatusPanels* statusPanels = nullptr;
  QPushButton* cancelSearchButton = nullptr;  // "Cancel" of the search
  // The five menus ("Файл", "Вид", "Рисунок", "Настройки", "Помощь") as their
  // menu bar actions, their items and the separators inside them.
  QAction *fileMenu = nullptr, *viewMenu = nullptr, *pictureMenu = nullptr, *settingsMenu = nullptr,
          *helpMenu = nullptr;
  QAction *openAction = nullptr, *saveAction = nullptr, *fileSeparator = nullptr,
          *quitAction = nullptr;
  QAction *cellSizeAction = nullptr, *gridSizeAction = nullptr, *viewSeparator = nullptr,
          *paletteAction = nullptr;
  QAction *buildAction = nullptr, *newAction = nullptr, *clearAction = nullptr,
          *traceAction = nullptr, *enterNumbersAction = nullptr, *pictureSeparator = nullptr,
          *colorAssignmentAction = nullptr, *changeCurrentColorAction = nullptr;
  QAction *algorithmAction = nullptr, *introAction = nullptr;
  QAction* aboutAction = nullptr;
  // "Экспорт в XML" in "Файл", after "Сохранить".
  QAction* exportXmlAction = nullptr;
  // "Импорт рисунка…" in "Файл", after "Экспорт в XML".
  QAction* importPictureAction = nullptr;
  // "Экспорт рисунка…" in "Файл", after "Импорт рисунка…".
  QAction* exportPictureAction = nullptr;
  // "Печать…" (Ctrl+P) in "Файл", after "Экспорт рисунка…".
  QAction* printAction = nullptr;
  // "Последние файлы" in "Файл", after "Экспорт в XML": one item per file.
  QMenu* recentFilesMenu = nullptr;
  // At the end of "Вид", after a separator: "По размеру окна" and "Линии через 5 клеток".
  QAction *viewExtrasSeparator = nullptr, *fitToWindowAction = nullptr,
          *fiveCellLinesAction = nullptr;
  // Zoom keys (Ctrl+plus, Ctrl+minus, Ctrl+0), window-wide, locked with the menus.
  QAction *zoomInAction = nullptr, *zoomOutAction = nullptr, *zoomResetAction = nullptr;
  // "Отменить" (Ctrl+Z) and "Повторить" (Ctrl+Y, Ctrl+Shift+Z) at the end of
  // "Рисунок", after a separator.
  QAction *undoSeparator = nullptr, *undoAction = nullptr, *redoAction = nullptr;
  // Authoring, at the end of "Рисунок" before undo, after a separator:
  // "Условие по рисунку", "Проверить однозначность" and "Рисовать" (checkable).
  QAction *authoringSeparator = nullptr, *cluesFromPictureAction = nullptr,
          *checkUniquenessAction = nullptr, *drawModeAction = nullptr;
  // The five top-level menus, left to right.
  QList<QAction*> TopLevelMenus() const;

  // The dialogs, created after this window by the application; not owned here
  // and null until set.
  GridSizeDialog* gridSizeDialog = nullptr;
  CellSizeDialog* cellSizeDialog = nullptr;
  ColorCountDialog* colorCountDialog = nullptr;
  PaletteDialog* paletteDialog = nullptr;
  AlgorithmDialog* algorithmDialog = nullptr;
  AboutDialog* aboutDialog = nullptr;
  NumberEntryDialog* numberEntryDialog = nullptr;
  SheetOptionsDialog* sheetOptionsDialog = nullptr;
  ImageImportDialog* imageImportDialog = nullptr;

  // Trace mode and the Cancel button's request, read by the build.
  SolverFlags solverFlags;

  // Folder the open-file dialog starts in (the stored last folder).
  QString openDialogFolder;
  // The files opened last, stored with the settings.
  RecentFiles recentFiles;

  // Every edit of the puzzle as an undo step, and whether the puzzle differs
  // from its file. Owned by the window.
  EditHistory* history = nullptr;
  // The file the puzzle came from or was last saved to; empty after "Новый".
  const QString& FilePath() const { return filePath_; }

  // Asks "Сохранить изменения в NAME?" when the puzzle differs from its file.
  // True when the caller may go on: nothing to save, "Нет", or "Да" and the
  // save succeeded. False for "Отмена" (or a save that did not happen):
  // everything stays as it was.
  bool confirmDiscardChanges();
  // Reads a puzzle file into the window as one undo step, without asking
  // about unsaved changes (call confirmDiscardChanges first): every way of
  // opening (dialog, command line, dropped file, recent list) comes here.
  // False when the file was refused and nothing changed.
  bool openPath(const QString& path);
  // Asks for a file and writes the native format; true when it was written.
  bool saveToChosenFile();
  // Empties the clues, resets the palette to two colours and clears the
  // picture, keeping the counts: what "Новый" does without asking or naming.
  void ResetPuzzle();

  // Lays the three grids out for the four counts and CellSize. Changes no
  // field of the puzzle and does not repaint.
  void ApplyGridSizes();
  // Sets CellSize as the size chosen in the cell-size dialog, which Ctrl+0
  // goes back to, lays the grids out and repaints.
  void ChooseCellSize(int size);
  // Opens the first file named on the command line, if any; true when its puzzle was taken.
  bool OpenFromCommandLine(const QStringList& fileArguments);
  // Sets a status panel's text and shows it at once.
  void SetStatusPanel(int panel, const QString& text);
  bool IsSearching() const { return searching_; }
  // After "Проверить однозначность" found two solutions: the cells (row,
  // column) where the second differs from the first, which the picture
  // shows; empty once the next edit or build drops them.
  const std::vector<std::pair<int, int>>& MarkedDifferingCells() const { return differingCells_; }

  // Cell painting, called by the grids and the status bar.
  void DrawRowClueCell(QPainter& painter, int col, int row, const QRect& rect);
  void DrawColumnClueCell(QPainter& painter, int col, int row, const QRect& rect);
  void DrawPictureCell(QPainter& painter, int col, int row, const QRect& rect);
  // The same straight into the grid's pixels; false leaves the cell to DrawPictureCell.
  bool DrawPictureCellPixels(CanvasPixels& canvas, int col, int row, const QRect& rect);
  void DrawStatusPanel(QPainter& painter, int panel, const QRect& rect);

  // SolverHost.
  void PaintCellDirect(int row, int col, std::uint8_t value) override;
  void PaintLinesDirect(const std::vector<std::uint8_t>& rowFlags,
                        const std::vector<std::uint8_t>& colFlags,
                        const ByteGrid& picture) override;
  void RepaintPicture() override;
  void BlankUndetermined() override;
  void BlankUndeterminedAgain() override;
  void ShowPainting() override;
  void SetStatusText(int panel, const std::string& text) override;
  bool Confirm(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  void ProcessMessages() override;
  void SetSearchControls(bool searching) override;
  std::uint32_t NowMs() override;
  // The clock that paces a build's screen updates and message pumps; NowMs
  // unless a test fixes it.
  void SetFrameClock(std::function<std::uint32_t()> clock) { frameClock_ = std::move(clock); }

  // IntroWindow: the intro turns this window into its stage.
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
  void SetIntroServices(std::function<IntroServices()> make) {
    makeIntroServices_ = std::move(make);
  }

 public slots:
  void clearPicture();           // "Очистить"
  void openFile();               // "Открыть"
  void newPuzzle();              // "Новый"
  void saveFile();               // "Сохранить"
  void exportXml();              // "Экспорт в XML"
  void importPicture();          // "Импорт рисунка…"
  void exportPicture();          // "Экспорт рисунка…"
  void printPuzzle();            // "Печать…"
  void editCellSize();           // "Размер клетки"
  void editGridSize();           // "Кол-во клеток"
  void build();                  // "Построить"
  void editPalette();            // "Палитра"
  void toggleColorAssignment();  // "Задание цвета"
  void editAlgorithmSettings();  // "Алгоритм"
  void showAbout();              // "О программе"
  void buildWithTrace();         // "Трассировка"
  void enterNumbers();           // "Ввести числа"
  void changeCurrentColor();     // "Изменить текущий цвет"
  void toggleIntro();            // "Заставка"
  void fitToWindow();            // "По размеру окна"
  void toggleFiveCellLines();    // "Линии через 5 клеток"
  void zoomIn();
  void zoomOut();
  void zoomToChosenSize();
  void cancelSearch();
  void cluesFromPicture();  // "Условие по рисунку"
  void toggleDrawMode();    // "Рисовать"
  void checkUniqueness();   // "Проверить однозначность"
  // Called at every activation: plays the intro while it is still pending.
  void playIntroOnce();

 public:
  // Selection in the clue grids; false refuses it.
  bool SelectRowClueCell(int col, int row);
  bool SelectColumnClueCell(int col, int row);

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
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  void BuildControls();
  void BuildMenu();
  void BuildHistory();
  PuzzleSnapshot TakeSnapshot() const;
  void ApplySnapshot(const PuzzleSnapshot& snapshot, bool withFilePath);
  // The caption follows: the file's name, or the title alone.
  void SetFilePath(const QString& path);
  void LoadStartupState();
  // "Трассировка" is offered only with the step-by-step method.
  void OfferTraceForMethod();
  void KeepBottomControlsInPlace();
  void BuildZoomActions();
  void BuildAuthoringActions(QMenu* pictureMenu);
  // Mouse input on the picture grid in drawing mode; true when taken.
  bool HandleDrawingEvent(QEvent* e);
  // Paints the cells of the stroke from its last cell to cell (same line).
  void ExtendStroke(QPoint cell);
  // The clue texts of the record's numbers in both grids, the grids laid
  // out for the counts, the window repainted: after clues were derived.
  void ShowDerivedClues();
  // Drops what the last check showed and repaints the picture.
  void DropCheckResult();
  // CellSize := size, keeping the picture cell under anchor (a point of the
  // grid area's viewport) where it is.
  void ZoomTo(int size, const QPoint& anchor);
  void ZoomByWheel(int notches, const QPoint& anchor);
  void ShowFiveCellLines();
  void FillRecentFilesMenu();
  void openRecentFile(QString path);

  // The cell size Ctrl+0 goes back to: the one read at start-up or last
  // chosen in the cell-size dialog.
  int chosenCellSize_ = 8;

  SettingsOpener openSettings_;
  // False when the stored settings could not be read at start-up: they are
  // left as they are rather than replaced by this run's defaults.
  bool storeSettingsOnClose_ = true;
  // True when the stored settings did not parse at all: the close writes a
  // new file instead of into what the parser made of the damage.
  bool replaceStoreFileOnClose_ = false;
  QString filePath_;
  // What the last check with two solutions shows over the stored picture:
  // the first solution and the cells where the second differs (framed).
  ByteGrid checkedPicture_;
  std::vector<std::pair<int, int>> differingCells_;
  // The stroke of drawing mode while a button is held: the value it paints,
  // the cell it started in and the last one painted (column, row), and the
  // line it keeps to once the pointer left the first cell.
  struct Stroke {
    bool active = false;
    std::uint8_t value = 0;
    QPoint start, last;
    enum class Axis { None, Row, Column } axis = Axis::None;
  } stroke_;
  // Keeps input away from the clue grids while the search runs.
  InputGate* searchInputGate_ = nullptr;
  // The stored outer frame, placed again once the first show tells the
  // frame's size; unset when the window keeps its designed geometry.
  bool placeAgainOnFirstShow_ = false;
  void PlaceStoredFrameOnceFramed(int triesLeft = 250);
  WindowGeometry startGeometry_;
  QElapsedTimer clock_;
  bool searching_ = false;

  // A running build's drawing: each picture cell (row-major) has the look
  // its pixels show and the look the next push must show (coded in
  // MainWindowPaint.cpp); cells are drawn only when the screen is updated,
  // once each, if the two differ. The screen gets the changed
  // area at most once a frame and everything before a question, a message
  // or a full repaint.
  std::vector<std::int16_t> drawnCells_;
  std::vector<std::int16_t> targetCells_;
  // Per cell, a value whose painting would leave its target as it is (or
  // none): lets a redrawn line skip its unchanged cells without decoding looks.
  std::vector<std::uint8_t> keptValues_;
  // Every cell whose target differs from its pixels (some entries stale).
  std::vector<int> changedCells_;
  // True while no target changed but by blanking since the last blank; the
  // cells blanked since (undetermined at one of those blanks) then carry the
  // top bit in blankedSince_, eight cells a word, each row from a whole word.
  bool onlyBlankedSince_ = false;
  std::vector<std::uint64_t> blankedSince_;
  // True from a blank that left every undetermined cell showing the
  // undetermined value's own white until the looks are forgotten or
  // rendered anew: lines to paint may then wait (PaintLinesDirect).
  bool undeterminedShowWhite_ = false;
  // Rows and columns to paint that wait for the next need of what they show.
  std::vector<std::uint8_t> pendingRows_, pendingCols_;
  bool linesPending_ = false;
  void PaintPendingLines();
  void PaintLinesNow(const std::vector<std::uint8_t>& rowFlags,
                     const std::vector<std::uint8_t>& colFlags, const ByteGrid& picture);
  QRect unshownPicture_;
  std::map<int, std::string> unshownStatus_;  // panel texts not yet on the bar
  FramePacer screenPacer_;
  FramePacer pumpPacer_;
  std::function<std::uint32_t()> frameClock_;
  // Index of a cell in the look vectors, which are fitted to the puzzle first.
  int ShownIndex(int row, int col);
  void ForgetCellLooks();
  // RepaintPicture drawing only the cells a render would change; false
  // where a render is needed.
  bool RepaintChangedCellsOnly();
  // The colours the kept looks were drawn with, and whether every look
  // kept was drawn with them.
  std::array<RgbColor, 256> lookColors_{};
  std::uint8_t lookColorCount_ = 0;
  bool looksHold_ = false;
  bool LooksHoldForColors();
  // Called before drawing looks (a render, a push).
  void DrawLooksWithRecordColors();
  // The look a cell of value has after a render, or the unknown look where
  // direct painting cannot give its pixels.
  std::int16_t RenderedLook(std::uint8_t value) const;
  void SetTarget(int index, std::int16_t look);
  // Direct painting of value over the cell at index.
  void PaintLookDirect(int index, std::uint8_t value);
  // A render from the record drew the cell with look.
  void NoteRendered(int index, std::int16_t look);
  // The look of a cell showing look once value is painted straight over it.
  std::int16_t LookAfter(std::int16_t look, std::uint8_t value) const;
  void DrawChangedCells();
  void DrawDirect(QImage& canvas, CanvasPixels& pixels, const QRect& rect, std::uint8_t value);
  void PaceScreen();
  void ShowOnScreenNow();
  // Enabled states of the menu items, kept while the search disables them.
  MenuItemsLock searchMenuLock_;

  std::function<IntroServices()> makeIntroServices_ = ProductionIntroServices;
  // The intro's drawing surface over the client area, while it is shown.
  std::unique_ptr<IntroSurface> introSurface_;
  QImage noIntroCanvas_;
  // Enabled states of the menu items, kept while the intro hides the menus.
  MenuItemsLock introMenuLock_;
  bool introMenusHidden_ = false;
  // A maximised or full-screen window leaves that state for the stage and
  // takes it back when the intro gives the menus back.
  Qt::WindowStates stateBeforeIntro_ = Qt::WindowNoState;
  // The control that had the focus before the intro hid the grids.
  QPointer<QWidget> focusBeforeIntro_;
};
