// "Открыть": dispatch by extension, what a read leaves in the window, and
// what a refused or unreadable file leaves alone.
#include <QDir>
#include <QFileInfo>

#include "FilesFixture.h"
#include "io/PuzzleFormats.h"
#include "io/TsnFormat.h"
#include "io/WebpbnXml.h"
#include "support/TsnExample.h"

namespace {
// 2 rows, 3 columns; row clues "2" and "1 1"; column clues 2, 1, 1.
const QByteArray kCwdExample = "2\n3\n2\n1 1\n\n2\n1\n1\n";
// Follows the file name in the caption; with no file the caption is the bare program name, without
// the dash.
const QString kCaptionTail = QStringLiteral(" - Тесселлон");

// Converts the native sample, so the XML case holds the same 2-row puzzle as the .tsn cases. The
// QByteArray constructor copies the bytes, which lets the local vector go on return.
QByteArray XmlExample() {
  const auto puzzle = ReadTsn(Bytes(kTsn2x2.begin(), kTsn2x2.end()));
  const Bytes xml = WriteWebpbnXml(puzzle.value().puzzle);
  return QByteArray(reinterpret_cast<const char*>(xml.data()), static_cast<int>(xml.size()));
}
}  // namespace

class FilesOpenTest : public FilesFixture {
 protected:
  // What a refused open must leave alone.
  struct Snapshot {
    // A copy, not a reference: the window goes on working on the fixture's puzzle after the
    // snapshot is taken.
    Puzzle puzzle;
    std::vector<std::string> rowTexts, colTexts;
    int gridCols[3], gridRows[3];
    QString caption;
  };
  Snapshot Take() const {
    // The initializers follow the order of the members. The two empty braces zero the size arrays,
    // which the loop below fills.
    Snapshot s{puzzle,
               Texts(*form.rowClueGrid, 8, 10),
               Texts(*form.columnClueGrid, 12, 5),
               {},
               {},
               form.windowTitle()};
    const StringGrid* grids[] = {form.rowClueGrid, form.columnClueGrid, form.pictureGrid};
    for (int i = 0; i < 3; ++i) {
      s.gridCols[i] = grids[i]->ColCount();
      s.gridRows[i] = grids[i]->RowCount();
    }
    return s;
  }
  // Reads the same text areas and lists the grids in the same order as Take(), or the values would
  // not match up. The index in a failure tells the grid: 0 row clues, 1 column clues, 2 picture.
  void ExpectUnchanged(const Snapshot& before) const {
    ExpectSamePuzzle(puzzle, before.puzzle);
    EXPECT_EQ(Texts(*form.rowClueGrid, 8, 10), before.rowTexts);
    EXPECT_EQ(Texts(*form.columnClueGrid, 12, 5), before.colTexts);
    const StringGrid* grids[] = {form.rowClueGrid, form.columnClueGrid, form.pictureGrid};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(grids[i]->ColCount(), before.gridCols[i]) << i;
      EXPECT_EQ(grids[i]->RowCount(), before.gridRows[i]) << i;
    }
    EXPECT_EQ(form.windowTitle(), before.caption);
  }
  // A puzzle on screen that a refused file must not disturb.
  void ShowSomePuzzle() {
    // Opening first gives the caption a file name, so a caption lost to a refused file shows up
    // too. The text typed afterwards makes the puzzle differ from its file, and the next open
    // therefore asks about it.
    WriteFile(QStringLiteral("before.tsn"), kTsn2x2);
    Open(Path(QStringLiteral("before.tsn")));
    form.rowClueGrid->SetCell(0, 1, QStringLiteral("7"));  // typed, not saved
  }
};

TEST_F(FilesOpenTest, DispatchIsByExactExtensionAndTheCaptionNamesOnlyAFileThatWasRead) {
  struct Case {
    const char* name;
    QByteArray content;
    int rowsAfter;  // 0: refused, the puzzle stays
  };
  // The extension counts in all lower or all upper case, and only the last one: "f.Tsn" and
  // "h.tsn.bak" are refused. The refused cases hold content that is readable under a proper name,
  // so the name alone decides.
  const Case cases[] = {
      {"a.tsn", kTsn2x2, 2},     {"b.TSN", kTsn2x2, 2},       {"c.cwd", kCwdExample, 2},
      {"d.CWD", kCwdExample, 2}, {"e.xml", XmlExample(), 2},  {"f.Tsn", kTsn2x2, 0},
      {"g.Cwd", kCwdExample, 0}, {"noextension", kTsn2x2, 0}, {"h.tsn.bak", kTsn2x2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass starts from a nameless 8 x 10 puzzle with a "5" in row 7, a row the 2-row files do
    // not have. An empty cell afterwards means the file was taken over, a "5" that it was refused.
    form.newPuzzle();
    Reshape(8, 10, 3, 4);
    form.rowClueGrid->SetCell(3, 7, QStringLiteral("5"));
    form.history->MarkUnmodified();  // as if saved: no question before opening
    const QString name = QString::fromLatin1(c.name);
    WriteFile(name, c.content);
    // The prompter keeps its texts over all passes, so only those added after this point belong to
    // the current file.
    const size_t shownBefore = prompter.Texts().size();
    // The second argument is the number of message boxes to expect: one for a refusal, none for a
    // file that is read.
    Open(Path(name), c.rowsAfter ? 0 : 1);

    const std::vector<QString> texts = prompter.Texts();
    const std::vector<QString> shown(texts.begin() + static_cast<long>(shownBefore), texts.end());
    if (c.rowsAfter) {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(puzzle.RowCount, c.rowsAfter);
      EXPECT_EQ(form.pictureGrid->RowCount(), c.rowsAfter);
      EXPECT_EQ(form.rowClueGrid->Cell(3, 7), QString());
    } else {
      EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("Неподдерживаемый формат файла")});
      EXPECT_EQ(puzzle.RowCount, 8);
      EXPECT_EQ(form.rowClueGrid->Cell(3, 7), QStringLiteral("5"));
    }
    // A refused file is not what the window shows.
    EXPECT_EQ(form.windowTitle(), c.rowsAfter ? name + kCaptionTail : QStringLiteral("Тесселлон"));
    // The folder is remembered for a refused file too, since it was chosen in the dialog all the
    // same. It ends with a slash.
    EXPECT_EQ(settings.LastDir, (dir.path() + QLatin1Char('/')).toStdString());
  }
}

TEST_F(FilesOpenTest, OpenDialogOffersEveryReadableFormatAndStartsInTheLastFolder) {
  form.openDialogFolder = QStringLiteral("/stored/folder/");
  // An empty name stands for a cancelled dialog.
  prompter.AnswerOpenFile(QString());
  form.openFile();
  ASSERT_EQ(prompter.History().size(), 1u);
  const Prompter::FileRequest first = prompter.History()[0].request;
  EXPECT_EQ(first.initialDir, QStringLiteral("/stored/folder/"));
  EXPECT_EQ(first.defaultSuffix, QStringLiteral("tsn"));
  // Each format lists its pattern in lower and upper case, the two spellings the dispatch accepts.
  // A name like "f.Tsn" can still be chosen through the last filter and is then refused.
  EXPECT_EQ(first.filters, (QStringList{QStringLiteral("Тесселлон (.tsn) (*.tsn *.TSN)"),
                                        QStringLiteral("Неродной формат (.cwd) (*.cwd *.CWD)"),
                                        QStringLiteral("webpbn XML (.xml) (*.xml *.XML)"),
                                        QStringLiteral("Формат .non (*.non *.NON)"),
                                        QStringLiteral("Формат Olsak (.g) (*.g *.G)"),
                                        QStringLiteral("Все файлы (.*) (*)")}));
  // Cancelled: nothing changed, not even the last folder.
  EXPECT_EQ(settings.LastDir, "");
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Тесселлон"));
  EXPECT_EQ(puzzle.RowCount, 8);

  // Second half: after a file was read from a subfolder, the next dialog starts there and no
  // longer in the stored folder.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
  WriteFile(QStringLiteral("sub/x.cwd"), kCwdExample);
  Open(Path(QStringLiteral("sub/x.cwd")));
  prompter.AnswerOpenFile(QString());
  form.openFile();
  EXPECT_EQ(prompter.History().back().request.initialDir, dir.path() + QStringLiteral("/sub/"));
  EXPECT_EQ(settings.LastDir, (dir.path() + QStringLiteral("/sub/")).toStdString());
}

TEST_F(FilesOpenTest, CwdExampleFillsTheWindow) {
  WriteFile(QStringLiteral("example.cwd"), kCwdExample);
  Open(Path(QStringLiteral("example.cwd")));
  EXPECT_EQ(puzzle.RowCount, 2);
  EXPECT_EQ(puzzle.ColCount, 3);
  // The depths follow from the longest clue: "1 1" makes the rows 2 deep, while each column has a
  // single number.
  EXPECT_EQ(puzzle.RowClueDepth, 2);
  EXPECT_EQ(puzzle.ColumnClueDepth, 1);
  EXPECT_EQ(puzzle.ColorCount, 2);
  EXPECT_EQ(puzzle.Palette[0], kNoColor);
  EXPECT_EQ(puzzle.Palette[1], kBlack);
  // Clues are set against the picture, so the lone "2" of row 0 goes into the right cell and
  // leaves the left one empty. In the numbers that empty cell is a 0, hence "02".
  EXPECT_EQ(Texts(*form.rowClueGrid), (std::vector<std::string>{"|2", "1|1"}));
  EXPECT_EQ(Texts(*form.columnClueGrid), (std::vector<std::string>{"2|1|1"}));
  EXPECT_EQ(puzzle.RowNumbers, GridOf({"02", "11"}));
  // Every clue cell gets colour 1, the black entry, even the empty one. The picture starts with
  // all cells undecided, shown as '?'.
  EXPECT_EQ(puzzle.RowColors, GridOf({"11", "11"}));
  EXPECT_EQ(puzzle.Picture, GridOf({"???", "???"}));
  EXPECT_EQ(form.rowClueGrid->ColCount(), 2);
  EXPECT_EQ(form.columnClueGrid->ColCount(), 3);
  EXPECT_EQ(form.pictureGrid->RowCount(), 2);
  // Laid out for the new counts: each cell plus one grid line.
  const int cell = settings.CellSize + form.pictureGrid->GridLineWidth();
  EXPECT_EQ(form.pictureGrid->size(), QSize(3 * cell, 2 * cell));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("example.cwd - Тесселлон"));
}

TEST_F(FilesOpenTest, NoClueTextOfAnEarlierPuzzleSurvives) {
  // Texts everywhere, some of them kept outside the shape by shrinking.
  Reshape(8, 10, 3, 6);
  // Fills all 6 clue cells of each row. Shrinking to 1 and growing to 4 then brings cells 1 to 3
  // back into view, while 4 and 5 stay outside the grid with their text.
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 6; ++c) form.rowClueGrid->SetCell(c, r, QStringLiteral("9"));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 10; ++c) form.columnClueGrid->SetCell(c, r, QStringLiteral("8"));
  Reshape(8, 10, 3, 1);
  Reshape(8, 10, 3, 4);
  // The premise of the test: a grid keeps the texts it no longer shows. If it did not, the checks
  // after opening would pass without anything having been cleared.
  EXPECT_EQ(form.rowClueGrid->Cell(3, 0), QStringLiteral("9"));  // came back with the grid
  form.history->MarkUnmodified();  // as if saved: no question before opening

  WriteFile(QStringLiteral("small.cwd"), kCwdExample);
  Open(Path(QStringLiteral("small.cwd")));
  EXPECT_EQ(Texts(*form.rowClueGrid), (std::vector<std::string>{"|2", "1|1"}));
  EXPECT_EQ(Texts(*form.columnClueGrid), (std::vector<std::string>{"2|1|1"}));

  // Nor does one come back when the new puzzle's grids grow.
  Reshape(8, 10, 3, 6);
  // Six cells a row make five bars. The texts keep their column when the grid grows: "|2" becomes
  // "|2||||" and is not moved to the right edge again.
  const std::vector<std::string> rows{"|2||||", "1|1||||", "|||||", "|||||",
                                      "|||||",  "|||||",   "|||||", "|||||"};
  EXPECT_EQ(Texts(*form.rowClueGrid), rows);
  EXPECT_EQ(Texts(*form.columnClueGrid),
            (std::vector<std::string>{"2|1|1|||||||", "|||||||||", "|||||||||"}));
}

TEST_F(FilesOpenTest, ShortNativeFileLeavesAClearedTwoByTwoPuzzleNamedAfterNoFile) {
  const QByteArray full = kTsn2x2;
  // Cut at four places: no bytes at all, after 5, after 7, and with only the last byte gone. All
  // four must end in the same cleared state.
  const QByteArray cuts[] = {QByteArray(), full.left(5), full.left(7), full.left(full.size() - 1)};
  for (const QByteArray& cut : cuts) {
    SCOPED_TRACE(cut.size());
    form.newPuzzle();
    Reshape(8, 10, 3, 4);
    // Colour count, clue texts and picture are all given values that differ from the cleared
    // state, so whatever the failed read leaves behind is seen below.
    puzzle.ColorCount = 4;
    form.rowClueGrid->SetCell(3, 7, QStringLiteral("5"));
    form.rowClueGrid->SetCell(0, 0, QStringLiteral("6"));
    form.columnClueGrid->SetCell(1, 0, QStringLiteral("4"));
    puzzle.Picture[1][1] = 1;
    WriteFile(QStringLiteral("short.tsn"), cut);
    // The edits above are unsaved, so the question comes first, then the file dialog, then the
    // error message.
    prompter.AnswerYesNoCancel(Prompter::Answer::No)
        .AnswerOpenFile(Path(QStringLiteral("short.tsn")))
        .AcceptMessage();
    form.openFile();

    EXPECT_EQ(prompter.Texts().back(), QStringLiteral("Ошибка чтения файла"));
    EXPECT_EQ(puzzle.RowCount, 2);
    EXPECT_EQ(puzzle.ColCount, 2);
    EXPECT_EQ(puzzle.ColumnClueDepth, 1);
    EXPECT_EQ(puzzle.RowClueDepth, 1);
    EXPECT_EQ(puzzle.ColorCount, 2);
    EXPECT_EQ(puzzle.Palette[1], kBlack);
    // Two rows with one clue cell each; the column numbers are the reverse, one grid row with two
    // cells.
    EXPECT_EQ(puzzle.RowNumbers, GridOf({"0", "0"}));
    EXPECT_EQ(puzzle.ColNumbers, GridOf({"00"}));
    EXPECT_EQ(puzzle.RowColors, GridOf({"1", "1"}));
    EXPECT_EQ(puzzle.Picture, GridOf({"??", "??"}));
    EXPECT_EQ(Texts(*form.rowClueGrid), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Texts(*form.columnClueGrid), (std::vector<std::string>{"|"}));
    // Row 7 lies outside the new 2 x 2 shape, so this checks that hidden texts are wiped as well.
    EXPECT_EQ(form.rowClueGrid->Cell(3, 7), QString());
    EXPECT_EQ(form.pictureGrid->ColCount(), 2);
    EXPECT_EQ(form.rowClueGrid->ColCount(), 1);
    EXPECT_EQ(form.columnClueGrid->RowCount(), 1);
    // Nothing on screen came from the file, so the caption names none.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Тесселлон"));
    // The cleared puzzle counts as unchanged. newPuzzle() at the top of the next pass relies on
    // that, as no answer is queued for it.
    EXPECT_FALSE(form.history->IsModified());
  }
}

TEST_F(FilesOpenTest, RefusedOrUnreadableFileChangesNothing) {
  QByteArray badCounts = kTsn2x2;
  // Only the first byte changes and the length stays, so this file is refused as damaged and does
  // not fall under the short files of the test before, which do clear the window.
  badCounts[0] = 0;
  // A folder with a puzzle's extension passes the check of the name and fails only when it is
  // read.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.tsn")));
  struct Case {
    const char* name;
    QByteArray content;  // null: do not create
    const char* messageStart;
  };
  // Only the start of each message is compared. In words.cwd the "x" stands on the fourth line,
  // which is the number the message has to give.
  const Case cases[] = {
      {"bad.cwd", "0\n3\n2\n1 1\n\n2\n1\n1\n", "Строка файла"},
      {"words.cwd", "2\n3\n2\nx\n\n2\n1\n1\n", "Строка файла 4"},
      {"counts.tsn", badCounts, "Файл повреждён"},
      {"missing.tsn", QByteArray(), "Не удалось прочитать файл"},
      {"folder.tsn", QByteArray(), "Не удалось прочитать файл"},
  };
  ShowSomePuzzle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name);
    // A null array means that the test creates nothing: missing.tsn does not exist, and folder.tsn
    // is the directory made above.
    if (!c.content.isNull()) WriteFile(name, c.content);
    // Taken anew in each pass, before the file is opened. The typed "7" survives every refusal, so
    // the puzzle stays modified and the question has to be answered each time.
    const auto before = Take();
    // The unsaved text is given up, but the refused file takes nothing from the screen.
    prompter.AnswerYesNoCancel(Prompter::Answer::No);
    Open(Path(name), 1);
    EXPECT_TRUE(prompter.Texts().back().startsWith(QString::fromUtf8(c.messageStart)))
        << prompter.Texts().back().toStdString();
    ExpectUnchanged(before);
  }
}

TEST_F(FilesOpenTest, CorpusPuzzlesOpenAsTheReadersSeeThem) {
  const QString corpus = QStringLiteral(TESSELLON_SHARED_DIR "/corpus");
  const QString files[] = {
      corpus + QStringLiteral("/tsn/nonogram-db__gnonograms__42.tsn"),
      corpus + QStringLiteral("/original/webpbn-survey/webpbn-color-00047.xml")};
  for (const QString& path : files) {
    // GTEST_SKIP returns from the whole test, so once a file is missing the ones after it are not
    // tried.
    if (!QFileInfo::exists(path)) GTEST_SKIP() << "no corpus file " << path.toStdString();
    SCOPED_TRACE(path.toStdString());
    // The expected puzzle comes from the readers, called here without the window. The test thus
    // checks that the window takes over and shows what they return, not that they are right.
    const PuzzleFormat format = FormatOfFileName(path.toStdString());
    const auto bytes = ReadPuzzleBytes(path.toStdString(), format);
    ASSERT_TRUE(bytes.ok());
    const auto loaded = ReadPuzzle(bytes.value(), format);
    ASSERT_TRUE(loaded.ok()) << loaded.error().Message;

    Open(path);
    ExpectSamePuzzle(puzzle, loaded.value().puzzle);
    EXPECT_EQ(Texts(*form.rowClueGrid), Joined(loaded.value().Texts.Rows));
    EXPECT_EQ(Texts(*form.columnClueGrid), Joined(loaded.value().Texts.Cols));
    EXPECT_EQ(form.windowTitle(), QFileInfo(path).fileName() + kCaptionTail);
  }
}
