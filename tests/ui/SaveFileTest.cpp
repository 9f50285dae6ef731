// "Сохранить" and "Экспорт в XML": what reaches the file, what reads back,
// and what a bad clue text or a failing file system leaves behind.
#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <cstring>

#include "FilesFixture.h"
#include "io/TsnFormat.h"

namespace {
// The terminating null is left out, so the result can be compared with the bytes of a file.
Bytes BytesOfText(const char* text) { return Bytes(text, text + std::strlen(text)); }

// A three-colour puzzle with clues where the user typed them (not all
// right-aligned), coloured clues and a partly built picture.
const std::vector<std::string> kRowTexts{"|1|2", "3|1|", "||4", "1|1|1", "||255"};
// Each string is one grid row and "|" parts its cells: "1||2|1||3" fills six cells, of which 1 and
// 4 are empty. Column 0 thus reads 1 above 2, while column 1 has a lone 4 in its lower cell.
const std::vector<std::string> kColTexts{"1||2|1||3", "2|4|1|1|6|1"};
}  // namespace

class FilesSaveTest : public FilesFixture {
 protected:
  void ShowThreeColourPuzzle() {
    // Five rows, six columns, column clues 2 deep and row clues 3 deep. The texts, colours and
    // picture below have to match these sizes.
    Reshape(5, 6, 2, 3);
    puzzle.ColorCount = 3;
    puzzle.Palette[0] = kNoColor;
    puzzle.Palette[1] = MakeColor(200, 0, 0);
    puzzle.Palette[2] = MakeColor(0, 0, 255);
    // The clue texts go into the grids only; their numbers enter the puzzle when a command takes
    // them over. Colours and picture are set in the puzzle directly.
    SetTexts(*form.rowClueGrid, kRowTexts);
    SetTexts(*form.columnClueGrid, kColTexts);
    puzzle.RowColors = GridOf({"121", "211", "112", "111", "222"});
    puzzle.ColColors = GridOf({"111211", "212121"});
    puzzle.Picture = GridOf({"012???", "??????", "000000", "1?2?1?", "222111"});
  }
};

TEST_F(FilesSaveTest, SavedPuzzleReadsBackWhole) {
  ShowThreeColourPuzzle();
  Save(Path(QStringLiteral("round.tsn")));
  // Copied after the save, because saving is what takes the typed texts into RowNumbers and
  // ColNumbers; an earlier copy would lack them.
  const Puzzle saved = puzzle;
  EXPECT_EQ(ReadFile(Path(QStringLiteral("round.tsn"))).size(), TsnFileSize(5, 6, 2, 3, 3));

  // Something else on screen, with stray texts, before reading it back.
  form.newPuzzle();
  // Larger than the saved puzzle in all four sizes, so a size left over from here would fail the
  // comparison.
  Reshape(9, 9, 4, 4);
  SetTexts(*form.rowClueGrid, {"5|5|5|5", "5|5|5|5"});
  prompter.AnswerYesNoCancel(Prompter::Answer::No);  // throw the stray texts away
  Open(Path(QStringLiteral("round.tsn")));

  ExpectSamePuzzle(puzzle, saved);
  EXPECT_EQ(Texts(*form.rowClueGrid), kRowTexts);
  EXPECT_EQ(Texts(*form.columnClueGrid), kColTexts);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("round.tsn - Тесселлон"));
}

TEST_F(FilesSaveTest, DefaultPuzzleSavesAs217BytesUnderTheDefaultSuffix) {
  Save(Path(QStringLiteral("puzzle")));
  ASSERT_EQ(prompter.History().size(), 1u);
  const Prompter::FileRequest request = prompter.History()[0].request;
  EXPECT_EQ(request.filters, QStringList{QStringLiteral("Тесселлон (*.tsn)")});
  EXPECT_EQ(request.defaultSuffix, QStringLiteral("tsn"));
  EXPECT_EQ(request.initialName, QStringLiteral("file1"));

  const Bytes bytes = ReadFile(Path(QStringLiteral("puzzle.tsn")));
  // The sum for 8 x 10 cells, clue depths 3 and 4 and 2 colours: 5 + 2 * 4 + 2 * (8 * 4 + 3 * 10)
  // + 8 * 10 = 217.
  EXPECT_EQ(bytes.size(), 217u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 5), (Bytes{8, 10, 3, 4, 2}));
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("puzzle"))));
  // The caption names the file saved to; the stored folder does not move.
  EXPECT_EQ(form.windowTitle(), QStringLiteral("puzzle.tsn - Тесселлон"));
  EXPECT_EQ(settings.LastDir, "");
}

TEST_F(FilesSaveTest, TheCaptionFollowsTheFileLastSavedTo) {
  Save(Path(QStringLiteral("first.tsn")));
  form.rowClueGrid->SetCell(0, 0, QStringLiteral("3"));
  Save(Path(QStringLiteral("second.tsn")));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("second.tsn - Тесселлон"));
  prompter.AnswerSaveFile(QString());  // cancelled: still the same file
  form.saveFile();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("second.tsn - Тесселлон"));
  // No answer is scripted for this call: the edit went into second.tsn, so there is nothing left
  // to ask about.
  form.newPuzzle();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Тесселлон"));
}

TEST_F(FilesSaveTest, BlanksAroundTheDigitsAreStoredAsTheNumber) {
  form.rowClueGrid->SetCell(0, 0, QStringLiteral(" 12 "));
  form.columnClueGrid->SetCell(0, 0, QStringLiteral("255"));
  Save(Path(QStringLiteral("blanks.tsn")));
  const Bytes bytes = ReadFile(Path(QStringLiteral("blanks.tsn")));
  ASSERT_EQ(bytes.size(), 217u);
  // The row numbers follow five size bytes and four bytes for each of the 2 colours, so they start
  // at 13. Eight rows of 4 clue cells later, at 45, come the column numbers.
  const size_t rowNumbers = 5 + 4 * 2;
  const size_t colNumbers = rowNumbers + 8 * 4;
  EXPECT_EQ(bytes[rowNumbers], 12);
  EXPECT_EQ(bytes[colNumbers], 255);
}

TEST_F(FilesSaveTest, CancelledSaveTakesNothingOver) {
  form.rowClueGrid->SetCell(0, 0, QStringLiteral("5"));
  prompter.AnswerSaveFile(QString());
  form.saveFile();
  prompter.AnswerSaveFile(QString());
  form.exportXml();
  // The grid shows 5 but the puzzle still holds 0: the texts are taken over only once a file name
  // has been given.
  EXPECT_EQ(puzzle.RowNumbers[0][0], 0);
  EXPECT_TRUE(prompter.Texts().empty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// Both writing commands share the take-over of the clue texts and the
// safe write, so each case runs through both.
struct WriteCommand {
  const char* name;
  // A pointer to member, so one loop can run both commands on the fixture's window through
  // form.*command.handler.
  void (MainWindow::*handler)();
  const char* suffix;
};
const WriteCommand kWriteCommands[] = {{"save", &MainWindow::saveFile, "tsn"},
                                       {"export", &MainWindow::exportXml, "xml"}};

TEST_F(FilesSaveTest, TextTheBuildWouldRefuseIsNamedAndNothingIsWritten) {
  // The message counts from 0 and names the line first, then the cell within it. For row clues
  // that is row, then col; for column clues it is col, then row, so "-1" at col 4, row 2 is
  // reported as column 4, cell 2. "300" does not fit a byte, and "1 2" has its blank between the
  // digits, unlike the accepted " 12 ".
  struct Case {
    const char* text;
    bool inRowClues;
    int col, row;
    const char* message;
  };
  const Case cases[] = {
      {"x", true, 1, 0, "Некорректные данные: строка 0, клетка 1"},
      {"300", true, 2, 3, "Некорректные данные: строка 3, клетка 2"},
      {"-1", false, 4, 2, "Некорректные данные: столбец 4, клетка 2"},
      {"$1", false, 0, 1, "Некорректные данные: столбец 0, клетка 1"},
      {"1 2", true, 0, 7, "Некорректные данные: строка 7, клетка 0"},
  };
  for (const WriteCommand& command : kWriteCommands)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(command.name) + " " + c.text);
      // A bad text left from the previous case could be reported in place of this one.
      form.rowClueGrid->ClearShownCells();
      form.columnClueGrid->ClearShownCells();
      // A valid clue beside the bad one, except in the last case's column, where both stand in
      // cell 0 of different rows. In the "x" case it comes just before the bad cell, and the
      // message must still name cell 1.
      form.rowClueGrid->SetCell(0, 0, QStringLiteral("5"));
      (c.inRowClues ? form.rowClueGrid : form.columnClueGrid)
          ->SetCell(c.col, c.row, QString::fromUtf8(c.text));
      const QString path = Path(QStringLiteral("never.") + QString::fromLatin1(command.suffix));
      // Queued in the order they are used: the file name is asked for first, and the bad text is
      // reported after that.
      prompter.AnswerSaveFile(path).AcceptMessage();
      (form.*command.handler)();
      EXPECT_EQ(prompter.Texts().back(), QString::fromUtf8(c.message));
      EXPECT_FALSE(QFileInfo::exists(path));
      EXPECT_EQ(form.windowTitle(), QStringLiteral("Тесселлон"));
    }
}

TEST_F(FilesSaveTest, WriteFailureIsReportedAndTheOldFileStaysWhole) {
  for (const WriteCommand& command : kWriteCommands) {
    SCOPED_TRACE(command.name);
    const QString suffix = QString::fromLatin1(command.suffix);
    const QString missing = Path(QStringLiteral("no/such/folder/p.") + suffix);
    prompter.AnswerSaveFile(missing).AcceptMessage();
    (form.*command.handler)();
    EXPECT_TRUE(prompter.Texts().back().startsWith(QStringLiteral("Не удалось сохранить файл")))
        << prompter.Texts().back().toStdString();

    // A disk that fills up half-way through the write.
    const QByteArray old(40, 'o');
    // Written before the limit is lowered, and short enough at 40 bytes to be told apart from a
    // partly written puzzle.
    WriteFile(QStringLiteral("old.") + suffix, old);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write returns an error that the command can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so the process may raise it again without privileges. A save of
    // 217 bytes gets past the first 100 at most.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    prompter.AnswerSaveFile(Path(QStringLiteral("old.") + suffix)).AcceptMessage();
    (form.*command.handler)();
    // Put back before the checks, because the limit holds for every file this process writes, not
    // just the puzzle.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(prompter.Texts().back().startsWith(QStringLiteral("Не удалось сохранить файл")));
    EXPECT_EQ(ReadFile(Path(QStringLiteral("old.") + suffix)), Bytes(old.begin(), old.end()));
    // Hidden entries are listed too, so a temporary file with a leading dot would also be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("old.") + suffix});  // no temporary left
    // The next command's listing must hold its own old file and nothing else.
    QFile::remove(Path(QStringLiteral("old.") + suffix));
  }
}

TEST_F(FilesSaveTest, ReadOnlyFileIsRefusedWithTheSystemsReasonAndKept) {
  // No write bit at all: refused for every user, root included.
  WriteFile(QStringLiteral("ro.tsn"), QByteArray("old"));
  ASSERT_TRUE(QFile::setPermissions(Path(QStringLiteral("ro.tsn")),
                                    QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  Save(Path(QStringLiteral("ro.tsn")), 1);
  EXPECT_EQ(prompter.Texts().back(), QStringLiteral("Файл только для чтения: ") +
                                         Path(QStringLiteral("ro.tsn")) +
                                         QStringLiteral(": Permission denied"));
  EXPECT_EQ(ReadFile(Path(QStringLiteral("ro.tsn"))), BytesOfText("old"));
}

TEST_F(FilesSaveTest, ExportedXmlOpensWithTheSameCluesColoursAndPalette) {
  Reshape(3, 4, 2, 2);
  puzzle.ColorCount = 3;
  puzzle.Palette[1] = MakeColor(10, 20, 30);
  puzzle.Palette[2] = MakeColor(200, 100, 50);
  // Right- and bottom-aligned, as every reader places clues.
  const std::vector<std::string> rows{"1|2", "|3", "2|1"};
  // The empty cells, 0 and 2 of the upper row, carry colour 1 in ColColors below ("1211"), as does
  // the empty cell of row clue 1. That is the colour they get on reading, so the colour grids can
  // be compared whole.
  const std::vector<std::string> cols{"|1||2", "1|2|3|1"};
  SetTexts(*form.rowClueGrid, rows);
  SetTexts(*form.columnClueGrid, cols);
  puzzle.RowColors = GridOf({"21", "12", "12"});
  puzzle.ColColors = GridOf({"1211", "2112"});

  prompter.AnswerSaveFile(Path(QStringLiteral("export")));
  form.exportXml();
  const Prompter::FileRequest request = prompter.History().back().request;
  EXPECT_EQ(request.filters, QStringList{QStringLiteral("webpbn XML (*.xml)")});
  EXPECT_EQ(request.defaultSuffix, QStringLiteral("xml"));
  // The caption stays without a file name, although the export has written export.xml.
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Тесселлон"));
  // Taken after the export, which has moved the clue texts into the number grids compared below.
  const Puzzle exported = puzzle;

  // An export is no save of the puzzle: "Новый" still asks.
  prompter.AnswerYesNoCancel(Prompter::Answer::No);
  form.newPuzzle();
  Open(Path(QStringLiteral("export.xml")));
  EXPECT_EQ(Texts(*form.rowClueGrid), rows);
  EXPECT_EQ(Texts(*form.columnClueGrid), cols);
  EXPECT_EQ(puzzle.ColorCount, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(puzzle.Palette[i], exported.Palette[i]) << i;
  // Empty clue cells come back in colour 1.
  EXPECT_EQ(puzzle.RowColors, GridOf({"21", "12", "12"}));
  EXPECT_EQ(puzzle.ColColors, GridOf({"1211", "2112"}));
  EXPECT_EQ(puzzle.RowNumbers, exported.RowNumbers);
  EXPECT_EQ(puzzle.ColNumbers, exported.ColNumbers);
  EXPECT_EQ(puzzle.Picture, GridOf({"????", "????", "????"}));
}
