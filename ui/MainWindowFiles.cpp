// Opening, saving and exporting puzzle files.
#include <QFile>
#include <QFileInfo>

#include "io/FileAccess.h"
#include "io/LoadedPuzzle.h"
#include "io/PuzzleFormats.h"
#include "io/TsnFormat.h"
#include "io/WebpbnXml.h"
#include "solver/SolverMessages.h"
#include "ui/AppTitle.h"
#include "ui/ClueGridText.h"
#include "ui/EditHistory.h"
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

void ShowLoadedPuzzle(MainWindow& form, const LoadedPuzzle& loaded) {
  form.ResetPuzzle();
  ApplyLoadedPuzzle(form.puzzle, loaded);
  // Texts come from the reader: a 0 inside a .cwd line shows as "0".
  ShowClueTexts(*form.rowClueGrid, loaded.Texts.Rows);
  ShowClueTexts(*form.columnClueGrid, loaded.Texts.Cols);
}

// A native file that ends early leaves a cleared 2 x 2 puzzle.
void ShowTsnReadFailure(MainWindow& form, const ReadError& error) {
  form.ResetPuzzle();
  ApplyTsnReadFailure(form.puzzle, error.PaletteRead);
  form.ResetPuzzle();
  ShowClueTexts(*form.rowClueGrid, {});
  ShowClueTexts(*form.columnClueGrid, {});
  form.prompter.ShowMessage(QStringLiteral("Ошибка чтения файла"));
}

// What reading a chosen file left in the window.
enum class ReadOutcome {
  Refused,  // nothing taken: unreadable, or against its format; the message says why
  Cleared,  // a native file ended early: a cleared 2 x 2 puzzle, nothing of the file
  Loaded,
};

ReadOutcome ReadChosenFile(MainWindow& form, const QString& path, PuzzleFormat format) {
  const auto bytes = ReadPuzzleBytes(LocalPath(path), format);
  if (!bytes) {
    form.prompter.ShowMessage(QString::fromStdString(bytes.error().Message));
    return ReadOutcome::Refused;
  }
  const auto loaded = ReadPuzzle(bytes.value(), format);
  if (loaded) {
    ShowLoadedPuzzle(form, loaded.value());
    return ReadOutcome::Loaded;
  }
  if (format == PuzzleFormat::Tsn && loaded.error().Kind == ReadFailure::Unreadable) {
    ShowTsnReadFailure(form, loaded.error());
    return ReadOutcome::Cleared;
  }
  form.prompter.ShowMessage(QString::fromStdString(loaded.error().Message));
  return ReadOutcome::Refused;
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

// Takes the clue texts over and writes what format makes of the puzzle.
// A text the build would refuse is named and nothing is written; the old
// file stays whole when writing fails. True when the file was written.
template <class Writer>
bool SaveWith(MainWindow& form, const QString& path, Writer write) {
  if (const auto fault = ReadClueTexts(form.puzzle, ClueGridText(*form.rowClueGrid),
                                       ClueGridText(*form.columnClueGrid))) {
    form.prompter.ShowMessage(
        QString::fromStdString(BadClueTextMessage(fault->InRowClues, fault->Line, fault->Cell)));
    return false;
  }
  if (const auto failure = SaveFile(LocalPath(path), write(form.puzzle))) {
    form.prompter.ShowMessage(QString::fromStdString(*failure));
    return false;
  }
  return true;
}

}  // namespace

void MainWindow::openFile() {
  if (!confirmDiscardChanges()) return;
  Prompter::FileRequest request;
  request.filters = OpenDialogFilters();
  request.defaultSuffix = QStringLiteral("tsn");
  request.initialDir = openDialogFolder;
  const QString path = prompter.GetOpenFileName(request);
  if (!path.isEmpty()) openPath(path);
}

bool MainWindow::openPath(const QString& path) {
  const QString folder = FolderWithSeparator(path);
  settings.LastDir = folder.toStdString();
  openDialogFolder = folder;

  const PuzzleFormat format = FormatOfFileName(path.toStdString());
  if (format == PuzzleFormat::Unsupported) {
    prompter.ShowMessage(QStringLiteral("Неподдерживаемый формат файла"));
    return false;
  }
  ReadOutcome outcome = ReadOutcome::Refused;
  history->Edit(QStringLiteral("Открыть"), [&] {
    outcome = ReadChosenFile(*this, path, format);
    if (outcome == ReadOutcome::Refused) return;
    // Lays the three grids out for the new counts, then the whole window repaints.
    ApplyGridSizes();
    update();
    // A file that ended early gave nothing to the puzzle on screen.
    SetFilePath(outcome == ReadOutcome::Loaded ? path : QString());
  });
  if (outcome == ReadOutcome::Refused) return false;
  history->MarkUnmodified();
  if (outcome == ReadOutcome::Loaded) {
    recentFiles.Add(path);
    FillRecentFilesMenu();
  }
  return true;
}

bool MainWindow::saveToChosenFile() {
  const QString path =
      AskSavePath(*this, QStringLiteral("Тесселлон (*.tsn)"), QStringLiteral("tsn"));
  if (path.isEmpty()) return false;
  openDialogFolder = FolderWithSeparator(path);
  if (!SaveWith(*this, path, WriteTsn)) return false;
  SetFilePath(path);
  history->MarkUnmodified();
  return true;
}

void MainWindow::saveFile() { saveToChosenFile(); }

bool MainWindow::confirmDiscardChanges() {
  if (!history->IsModified()) return true;
  const QString name =
      filePath_.isEmpty() ? QStringLiteral("Безымянный") : QFileInfo(filePath_).fileName();
  switch (
      prompter.AskYesNoCancel(QStringLiteral("Сохранить изменения в ") + name + QLatin1Char('?'))) {
    case Prompter::Answer::Yes:
      return saveToChosenFile();
    case Prompter::Answer::No:
      return true;
    case Prompter::Answer::Cancel:
      break;
  }
  return false;
}

void MainWindow::SetFilePath(const QString& path) {
  filePath_ = path;
  setWindowTitle(path.isEmpty() ? AppTitle()
                                : QFileInfo(path).fileName() + QStringLiteral(" - ") + AppTitle());
}

void MainWindow::exportXml() {
  const QString path =
      AskSavePath(*this, QStringLiteral("webpbn XML (*.xml)"), QStringLiteral("xml"));
  if (path.isEmpty()) return;
  openDialogFolder = FolderWithSeparator(path);
  SaveWith(*this, path, WriteWebpbnXml);
}
