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
#include "ui/TForm1.h"
#include "ui/TPrompter.h"
#include "ui/TStringGrid.h"

namespace {

// Qt file dialogs match patterns case-sensitively, so both spellings the
// readers accept are listed.
QStringList OpenDialog1Filters() {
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
void ShowClueTexts(TStringGrid& grid, const std::vector<std::vector<std::string>>& texts) {
  for (int row = 0; row < kMaxCount; ++row)
    for (int col = 0; col < kMaxCount; ++col) {
      QString text;
      if (row < static_cast<int>(texts.size()) && col < static_cast<int>(texts[row].size()))
        text = QString::fromStdString(texts[row][col]);
      grid.SetCell(col, row, text);
    }
}

void ShowLoadedPuzzle(TForm1& form, const TLoadedPuzzle& loaded) {
  form.N5Click();
  ApplyLoadedPuzzle(form.JP, loaded);
  // Texts come from the reader: a 0 inside a .cwd line shows as "0".
  ShowClueTexts(*form.StringGrid1, loaded.Texts.Rows);
  ShowClueTexts(*form.StringGrid2, loaded.Texts.Cols);
}

// A native file that ends early leaves a cleared 2 x 2 puzzle.
void ShowTsnReadFailure(TForm1& form, const TReadError& error) {
  form.N5Click();
  ApplyTsnReadFailure(form.JP, error.PaletteRead);
  form.N5Click();
  ShowClueTexts(*form.StringGrid1, {});
  ShowClueTexts(*form.StringGrid2, {});
  form.Prompter.ShowMessage(QStringLiteral("Ошибка чтения файла"));
}

// Reads the chosen file into the window. False when nothing was taken: the
// file could not be read or breaks its format; the message says why.
bool ReadChosenFile(TForm1& form, const QString& path, TPuzzleFormat format) {
  const auto bytes = ReadWholeFile(LocalPath(path));
  if (!bytes) {
    form.Prompter.ShowMessage(QString::fromStdString(bytes.error().Message));
    return false;
  }
  const auto loaded = ReadPuzzle(bytes.value(), format);
  if (loaded) {
    ShowLoadedPuzzle(form, loaded.value());
    return true;
  }
  if (format == TPuzzleFormat::Tsn && loaded.error().Kind == TReadFailure::Unreadable) {
    ShowTsnReadFailure(form, loaded.error());
    return true;
  }
  form.Prompter.ShowMessage(QString::fromStdString(loaded.error().Message));
  return false;
}

// Asks for a file to write, with the default suffix added to a bare name.
QString AskSavePath(TForm1& form, const QString& filter, const QString& suffix) {
  TPrompter::FileRequest request;
  request.filters = {filter};
  request.defaultSuffix = suffix;
  request.initialName = QStringLiteral("file1");
  request.initialDir = form.OpenDialog1InitialDir;
  const QString path = form.Prompter.GetSaveFileName(request);
  return path.isEmpty() ? path : WithDefaultSuffix(path, suffix);
}

// Takes the clue texts over and writes what format makes of the puzzle;
// the old file stays whole when writing fails.
template <class Writer>
void SaveWith(TForm1& form, const QString& path, Writer write) {
  if (!ReadClueTexts(form.JP, ClueGridText(*form.StringGrid1), ClueGridText(*form.StringGrid2),
                     TClueValues::LowByte)) {
    form.Prompter.ShowMessage(QStringLiteral("Некорректные данные"));
    return;
  }
  if (const auto failure = SaveFileAtomically(LocalPath(path), write(form.JP)))
    form.Prompter.ShowMessage(QString::fromStdString(*failure));
}

}  // namespace

void TForm1::N4Click() {
  TPrompter::FileRequest request;
  request.filters = OpenDialog1Filters();
  request.defaultSuffix = QStringLiteral("tsn");
  request.initialDir = OpenDialog1InitialDir;
  const QString path = Prompter.GetOpenFileName(request);
  if (path.isEmpty()) return;
  const QString folder = FolderWithSeparator(path);
  Settings.LastDir = folder.toStdString();
  OpenDialog1InitialDir = folder;

  const TPuzzleFormat format = FormatOfFileName(path.toStdString());
  if (format == TPuzzleFormat::Unsupported)
    Prompter.ShowMessage(QStringLiteral("Неподдерживаемый формат файла"));
  else if (!ReadChosenFile(*this, path, format))
    return;

  // Lays the three grids out for the new counts, then the whole window repaints.
  ApplyGridSizes();
  update();
  setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - ") + AppTitle());
}

void TForm1::N6Click() {
  const QString path = AskSavePath(*this, QStringLiteral("Тесселлон (*.tsn)"), QStringLiteral("tsn"));
  if (path.isEmpty()) return;
  OpenDialog1InitialDir = FolderWithSeparator(path);
  SaveWith(*this, path, WriteTsn);
}

void TForm1::ExportXmlItemClick() {
  const QString path = AskSavePath(*this, QStringLiteral("webpbn XML (*.xml)"), QStringLiteral("xml"));
  if (path.isEmpty()) return;
  OpenDialog1InitialDir = FolderWithSeparator(path);
  SaveWith(*this, path, WriteWebpbnXml);
}
