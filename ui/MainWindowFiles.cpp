// Opening, saving and exporting puzzle files.
#include <QFile>
#include <QFileInfo>

#include "io/FileAccess.h"
#include "io/LoadedPuzzle.h"
#include "io/PuzzleFormats.h"
#include "io/TsnFormat.h"
#include "io/WebpbnXml.h"
#include "ui/AppTitle.h"
#include "ui/ClueGridText.h"
#include "ui/MainWindow.h"
#include "ui/Prompter.h"
#include "ui/StringGrid.h"

namespace {

// Qt file dialogs match patterns case-sensitively, so both spellings the
// readers accept are listed.
QStringList OpenDialogFilters() {
  return {QStringLiteral("Тесселлон (.tsn) (*.tsn *.TSN)"),
          QStringLiteral("Неродной формат (.cwd) (*.cwd *.CWD)"),
          QStringLiteral("webpbn XML (.xml) (*.xml *.XML)"),
          QStringLiteral("Формат .non (*.non *.NON)"),
          QStringLiteral("Формат Olsak (.g) (*.g *.G)"),
          QStringLiteral("Все файлы (.*) (*)")};
}

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FolderWithSeparator(const QString& path) {
  QString folder = QFileInfo(path).absolutePath();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

// The suffix a typed name without one gets, whatever dialog chose it.
QString WithDefaultSuffix(const QString& path, const QString& suffix) {
  return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

// Sets every clue cell a grid can ever show: the texts inside the shape,
// empty everywhere else, so that no text of an earlier puzzle survives,
// not even one kept outside the shape to come back when the grid grows.
// texts[row][col] in grid order.
void ShowClueTexts(StringGrid& grid, const std::vector<std::vector<std::string>>& texts) {
  for (int row = 0; row < kMaxCount; ++row)
    for (int col = 0; col < kMaxCount; ++col) {
      QString text;
      if (row < static_cast<int>(texts.size()) && col < static_cast<int>(texts[row].size()))
        text = QString::fromStdString(texts[row][col]);
      grid.SetCell(col, row, text);
    }
}

void ShowLoadedPuzzle(MainWindow& form, const LoadedPuzzle& loaded) {
  form.newPuzzle();
  ApplyLoadedPuzzle(form.puzzle, loaded);
  // Texts come from the reader: a 0 inside a .cwd line shows as "0".
  ShowClueTexts(*form.rowClueGrid, loaded.Texts.Rows);
  ShowClueTexts(*form.columnClueGrid, loaded.Texts.Cols);
}

// A native file that ends early leaves a cleared 2 x 2 puzzle.
void ShowTsnReadFailure(MainWindow& form, const ReadError& error) {
  form.newPuzzle();
  ApplyTsnReadFailure(form.puzzle, error.PaletteRead);
  form.newPuzzle();
  ShowClueTexts(*form.rowClueGrid, {});
  ShowClueTexts(*form.columnClueGrid, {});
  form.prompter.ShowMessage(QStringLiteral("Ошибка чтения файла"));
}

// Reads the chosen file into the window. False when nothing was taken: the
// file could not be read or breaks its format; the message says why.
bool ReadChosenFile(MainWindow& form, const QString& path, PuzzleFormat format) {
  const auto bytes = ReadPuzzleBytes(LocalPath(path), format);
  if (!bytes) {
    form.prompter.ShowMessage(QString::fromStdString(bytes.error().Message));
    return false;
  }
  const auto loaded = ReadPuzzle(bytes.value(), format);
  if (loaded) {
    ShowLoadedPuzzle(form, loaded.value());
    return true;
  }
  if (format == PuzzleFormat::Tsn && loaded.error().Kind == ReadFailure::Unreadable) {
    ShowTsnReadFailure(form, loaded.error());
    return true;
  }
  form.prompter.ShowMessage(QString::fromStdString(loaded.error().Message));
  return false;
}

// Asks for a file to write, with the default suffix added to a bare name.
QString AskSavePath(MainWindow& form, const QString& filter, const QString& suffix) {
  Prompter::FileRequest request;
  request.filters = {filter};
  request.defaultSuffix = suffix;
  request.initialName = QStringLiteral("file1");
  request.initialDir = form.openDialogFolder;
  const QString path = form.prompter.GetSaveFileName(request);
  return path.isEmpty() ? path : WithDefaultSuffix(path, suffix);
}

// Takes the clue texts over and writes what format makes of the puzzle;
// the old file stays whole when writing fails.
template <class Writer>
void SaveWith(MainWindow& form, const QString& path, Writer write) {
  if (!ReadClueTexts(form.puzzle, ClueGridText(*form.rowClueGrid),
                     ClueGridText(*form.columnClueGrid), ClueValues::LowByte)) {
    form.prompter.ShowMessage(QStringLiteral("Некорректные данные"));
    return;
  }
  if (const auto failure = SaveFile(LocalPath(path), write(form.puzzle)))
    form.prompter.ShowMessage(QString::fromStdString(*failure));
}

}  // namespace

void MainWindow::openFile() {
  Prompter::FileRequest request;
  request.filters = OpenDialogFilters();
  request.defaultSuffix = QStringLiteral("tsn");
  request.initialDir = openDialogFolder;
  const QString path = prompter.GetOpenFileName(request);
  if (path.isEmpty()) return;
  openPath(path);
}

bool MainWindow::openPath(const QString& path) {
  const QString folder = FolderWithSeparator(path);
  settings.LastDir = folder.toStdString();
  openDialogFolder = folder;

  const PuzzleFormat format = FormatOfFileName(path.toStdString());
  bool taken = false;
  if (format == PuzzleFormat::Unsupported)
    prompter.ShowMessage(QStringLiteral("Неподдерживаемый формат файла"));
  else if (!ReadChosenFile(*this, path, format))
    return false;
  else
    taken = true;

  // Lays the three grids out for the new counts, then the whole window repaints.
  ApplyGridSizes();
  update();
  setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - ") + AppTitle());
  if (taken) {
    recentFiles.Add(path);
    FillRecentFilesMenu();
  }
  return taken;
}

void MainWindow::saveFile() {
  const QString path =
      AskSavePath(*this, QStringLiteral("Тесселлон (*.tsn)"), QStringLiteral("tsn"));
  if (path.isEmpty()) return;
  openDialogFolder = FolderWithSeparator(path);
  SaveWith(*this, path, WriteTsn);
}

void MainWindow::exportXml() {
  const QString path =
      AskSavePath(*this, QStringLiteral("webpbn XML (*.xml)"), QStringLiteral("xml"));
  if (path.isEmpty()) return;
  openDialogFolder = FolderWithSeparator(path);
  SaveWith(*this, path, WriteWebpbnXml);
}
