/*
 * Runs the window's file commands from a test without real dialogs. Open and Save first queue the
 * chosen path and the accepted messages with the prompter, then call the command, which meets
 * those answers as it runs. The files lie in a temporary folder that is deleted together with the
 * fixture. Other helpers turn grids into comparable rows of text and back, and compare puzzles
 * field by field.
 */
#pragma once
// A main window with a temporary folder, for the file commands.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "io/ReadResult.h"
#include "support/GridText.h"
#include "support/MainWindowFixture.h"
#include "ui/EditHistory.h"
#include "ui/StringGrid.h"

class FilesFixture : public MainWindowFixture {
 protected:
  QTemporaryDir dir;

  QString Path(const QString& name) const { return dir.filePath(name); }

  void WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    // A failed ASSERT leaves only this function, so the calling test records the failure but runs
    // on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  static QByteArray ToBytes(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
  }

  static Bytes ReadFile(const QString& path) {
    QFile file(path);
    // An unreadable file gives the same empty result as an empty one.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();
    return Bytes(data.begin(), data.end());
  }

  // "Открыть" on path, accepting the given number of messages.
  void Open(const QString& path, int messages = 0) {
    prompter.AnswerOpenFile(path);
    for (int i = 0; i < messages; ++i) prompter.AcceptMessage();
    form.openFile();
  }

  void Save(const QString& path, int messages = 0) {
    prompter.AnswerSaveFile(path);
    for (int i = 0; i < messages; ++i) prompter.AcceptMessage();
    form.saveFile();
  }

  // The texts of a grid's rows, cells joined by "|", over rows x cols
  // cells (the grid's own shape unless given).
  static std::vector<std::string> Texts(const StringGrid& grid, int cols = -1, int rows = -1) {
    // A negative count stands for the grid's own size.
    if (cols < 0) cols = grid.ColCount();
    if (rows < 0) rows = grid.RowCount();
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
      std::string line;
      // Empty cells keep their place: an empty cell followed by 3 gives "|3".
      for (int c = 0; c < cols; ++c) line += (c ? "|" : "") + grid.Cell(c, r).toStdString();
      out.push_back(line);
    }
    return out;
  }

  // Puts texts (rows of "|"-separated cells) into a grid from its top left.
  static void SetTexts(StringGrid& grid, const std::vector<std::string>& rows) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      // Empty parts are kept, so "|3" clears the first cell and puts 3 in the second. Cells beyond
      // the given texts stay as they were.
      const QStringList cells = QString::fromStdString(rows[r]).split(QLatin1Char('|'));
      for (int c = 0; c < cells.size(); ++c) grid.SetCell(c, r, cells[c]);
    }
  }

  static void ExpectSamePuzzle(const Puzzle& got, const Puzzle& want) {
    EXPECT_EQ(got.RowCount, want.RowCount);
    EXPECT_EQ(got.ColCount, want.ColCount);
    EXPECT_EQ(got.ColumnClueDepth, want.ColumnClueDepth);
    EXPECT_EQ(got.RowClueDepth, want.RowClueDepth);
    EXPECT_EQ(got.ColorCount, want.ColorCount);
    // Palette entries past the expected colour count are not compared.
    for (int i = 0; i < want.ColorCount; ++i) EXPECT_EQ(got.Palette[i], want.Palette[i]) << i;
    EXPECT_EQ(got.RowNumbers, want.RowNumbers);
    EXPECT_EQ(got.ColNumbers, want.ColNumbers);
    EXPECT_EQ(got.RowColors, want.RowColors);
    EXPECT_EQ(got.ColColors, want.ColColors);
    EXPECT_EQ(got.Picture, want.Picture);
  }
};
