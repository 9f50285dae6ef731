// Unsaved changes: "Новый", "Открыть", "Выход" and the close box ask before
// they throw an edited puzzle away, and only then.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <functional>
#include <string>
#include <tuple>

#include "FilesFixture.h"
#include "io/TsnFormat.h"
#include "support/TsnExample.h"
#include "ui/EditHistory.h"

namespace {

// The start-up puzzle has no file, so the question calls it "Безымянный"; once a file was read or
// written its name stands there instead.
const QString kAskUnnamed = QStringLiteral("Сохранить изменения в Безымянный?");

enum class Command { New, Open, Quit, CloseBox };
using Answer = Prompter::Answer;

// Supplies the first half of a parameterized test's name, so each value needs its own text made of
// letters only.
std::string Name(Command c) {
  switch (c) {
    case Command::New:
      return "New";
    case Command::Open:
      return "Open";
    case Command::Quit:
      return "Quit";
    case Command::CloseBox:
      return "CloseBox";
  }
  return "?";
}

class UnsavedTest : public FilesFixture {
 protected:
  // The window is really shown because Done() judges Quit and CloseBox by its visibility. two.tsn
  // is only written here; a test that needs it has to open it.
  UnsavedTest() {
    settings.IntroPending = false;
    form.show();
    QApplication::processEvents();
    WriteFile(QStringLiteral("two.tsn"), kTsn2x2);
  }

  // The question and any file dialog come up inside trigger() or close(), so their answers have to
  // be queued on the prompter before this is called.
  void Run(Command command) {
    switch (command) {
      case Command::New:
        form.newAction->trigger();
        break;
      case Command::Open:
        form.openAction->trigger();
        break;
      case Command::Quit:
        form.quitAction->trigger();
        break;
      case Command::CloseBox:
        form.close();
        break;
    }
  }

  // Whether the command did its work.
  bool Done(Command command) const {
    // Each command leaves its own trace: New empties the cell the test typed into, Open brings the
    // 2 rows of two.tsn, the other two hide the window. For New the result means something only if
    // cell (1, 2) was filled before.
    switch (command) {
      case Command::New:
        return form.rowClueGrid->Cell(1, 2).isEmpty();
      case Command::Open:
        return puzzle.RowCount == 2;
      case Command::Quit:
      case Command::CloseBox:
        return !form.isVisible();
    }
    return false;
  }
};

class AskBeforeDiscarding : public UnsavedTest,
                            public ::testing::WithParamInterface<std::tuple<Command, Answer>> {};

TEST_P(AskBeforeDiscarding, CancelKeepsAllNoGoesOnYesSavesFirst) {
  const auto [command, answer] = GetParam();
  form.rowClueGrid->setFocus();
  form.rowClueGrid->SelectCell(1, 2);
  // A key event goes through the grid's own typing, as a user's edit does, and sendEvent returns
  // only after it was handled.
  QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
  QApplication::sendEvent(form.rowClueGrid, &seven);
  const QString saved = Path(QStringLiteral("kept.tsn"));

  // Answers are queued in the order the dialogs appear: the question, the save dialog on Yes, then
  // the open dialog unless Cancel stopped the command. Open with Yes needs all three, Quit with No
  // just the first.
  prompter.AnswerYesNoCancel(answer);
  if (answer == Answer::Yes) prompter.AnswerSaveFile(saved);
  if (answer != Answer::Cancel && command == Command::Open)
    prompter.AnswerOpenFile(Path(QStringLiteral("two.tsn")));
  Run(command);

  EXPECT_EQ(prompter.Texts().front(), kAskUnnamed);
  EXPECT_EQ(Done(command), answer != Answer::Cancel);
  if (answer == Answer::Cancel) {
    EXPECT_EQ(form.rowClueGrid->Cell(1, 2), QStringLiteral("7"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Тесселлон"));
    EXPECT_EQ(prompter.History().size(), 1u) << "no dialog after Отмена";
  }
  // Only Yes may create kept.tsn; after No or Cancel the typed 7 must not have reached the disk.
  EXPECT_EQ(QFileInfo::exists(saved), answer == Answer::Yes);
  if (answer == Answer::Yes) {
    const auto read = ReadTsn(ReadFile(saved));
    ASSERT_TRUE(read.ok());
    // The grid takes column then row, the puzzle row then column, so Cell(1, 2) is
    // RowNumbers[2][1].
    EXPECT_EQ(read.value().puzzle.RowNumbers[2][1], 7);
  }
}

// Four commands times three answers give 12 tests, named like "Open_Yes" or "CloseBox_Cancel".
INSTANTIATE_TEST_SUITE_P(CommandsAndAnswers, AskBeforeDiscarding,
                         ::testing::Combine(::testing::Values(Command::New, Command::Open,
                                                              Command::Quit, Command::CloseBox),
                                            ::testing::Values(Answer::Yes, Answer::No,
                                                              Answer::Cancel)),
                         [](const auto& info) {
                           const Answer a = std::get<1>(info.param);
                           return Name(std::get<0>(info.param)) + (a == Answer::Yes  ? "_Yes"
                                                                   : a == Answer::No ? "_No"
                                                                                     : "_Cancel");
                         });

TEST_F(UnsavedTest, NothingIsAskedWhileThePuzzleIsWhatItsFileHolds) {
  // No answer to a question is queued anywhere in this test, and the last line checks that no text
  // was shown.
  form.newAction->trigger();  // the start-up puzzle
  Open(Path(QStringLiteral("two.tsn")));
  form.rowClueGrid->SetCell(0, 1, QStringLiteral("2"));
  Save(Path(QStringLiteral("saved.tsn")));
  Open(Path(QStringLiteral("two.tsn")));  // saved: no question
  form.rowClueGrid->setFocus();
  QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
  QApplication::sendEvent(form.rowClueGrid, &five);
  // Makes sure the key did change the puzzle; otherwise the undo below would prove nothing.
  EXPECT_TRUE(form.history->IsModified());
  form.history->Stack().undo();  // back to what the file holds
  EXPECT_TRUE(form.close());
  EXPECT_TRUE(prompter.Texts().empty());
}

TEST_F(UnsavedTest, TheQuestionNamesTheFileAndARefusedSaveKeepsEverything) {
  Open(Path(QStringLiteral("two.tsn")));
  // 300 is a clue the save refuses. Cell(0, 1) is column 0 of row 1, and the message counts both
  // from 0 as well. The save goes to the file that was opened, so the byte comparison at the end
  // shows that a refusal does not damage it.
  form.rowClueGrid->SetCell(0, 1, QStringLiteral("300"));
  prompter.AnswerYesNoCancel(Answer::Yes)
      .AnswerSaveFile(Path(QStringLiteral("two.tsn")))
      .AcceptMessage();
  EXPECT_FALSE(form.close());
  EXPECT_EQ(prompter.Texts(),
            (std::vector<QString>{QStringLiteral("Сохранить изменения в two.tsn?"),
                                  QStringLiteral("Некорректные данные: строка 1, клетка 0")}));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.rowClueGrid->Cell(0, 1), QStringLiteral("300"));
  EXPECT_EQ(ReadFile(Path(QStringLiteral("two.tsn"))), Bytes(kTsn2x2.begin(), kTsn2x2.end()));
}

// Each change of something a file stores makes the puzzle differ from its
// file; what no file stores does not.
TEST_F(UnsavedTest, EverythingAFileStoresAndNothingElseCountsAsAChange) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool stored;
  };
  // Several cases write straight into the puzzle or the settings without any undo command, so
  // IsModified() has to notice a difference in content. The lambdas run later, each on a freshly
  // opened two.tsn.
  const Case cases[] = {
      {"clue text", [this] { form.columnClueGrid->SetCell(1, 0, "3"); }, true},
      {"clue colour", [this] { puzzle.ColColors[0][1] = 2; }, true},
      {"palette entry in use", [this] { puzzle.Palette[1] = MakeColor(255, 0, 0); }, true},
      {"colour count", [this] { puzzle.ColorCount = 3; }, true},
      {"counts", [this] { Reshape(2, 3, 1, 1); }, true},
      {"picture", [this] { puzzle.Picture[1][0] = 1; }, true},
      {"palette entry not in use", [this] { puzzle.Palette[9] = MakeColor(255, 0, 0); }, false},
      {"text outside the shape", [this] { form.rowClueGrid->SetCell(5, 0, "1"); }, false},
      {"cell size", [this] { settings.CellSize = 20; }, false},
  };
  for (const Case& c : cases) {
    Open(Path(QStringLiteral("two.tsn")));
    c.change();
    EXPECT_EQ(form.history->IsModified(), c.stored) << c.what;
    // Without this the next Open() would meet the question, for which no answer is queued.
    form.history->MarkUnmodified();
  }
}

}  // namespace
