/*
 * Tests the scripted prompter itself, which answers the program's boxes from a queue filled
 * beforehand and records what was asked. Answers are used in order and must match the kind of box;
 * a box without a fitting answer, or an answer left over at destruction, is a test failure.
 * EXPECT_NONFATAL_FAILURE catches those expected failures and checks their text.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/ScriptedPrompter.h"

TEST(ScriptedPrompterTest, AnswersInOrderAndRecordsEveryText) {
  ScriptedPrompter p;
  p.AnswerConfirm(true)
      .AnswerConfirm(false)
      .AcceptMessage()
      .AnswerOpenFile("/tmp/a.tsn")
      .AnswerColor(MakeColor(255, 0, 0));
  EXPECT_TRUE(p.Confirm(QStringLiteral("Строка 0")));
  EXPECT_FALSE(p.Confirm(QStringLiteral("Строка 1")));
  p.ShowMessage(QStringLiteral("Конец"));
  Prompter::FileRequest request;
  request.initialDir = QStringLiteral("/tmp");
  EXPECT_EQ(p.GetOpenFileName(request), QStringLiteral("/tmp/a.tsn"));
  EXPECT_EQ(p.ChooseColor(), std::optional<RgbColor>(MakeColor(255, 0, 0)));
  const std::vector<QString> want{QStringLiteral("Строка 0"), QStringLiteral("Строка 1"),
                                  QStringLiteral("Конец")};
  EXPECT_EQ(p.Texts(), want);
  // Entry 3 is the file request, after two confirmations and a message.
  EXPECT_EQ(p.History().at(3).request.initialDir, QStringLiteral("/tmp"));
  EXPECT_EQ(p.PendingAnswers(), 0u);
}

TEST(ScriptedPrompterTest, UnscriptedBoxFailsLoudlyAndIsCancelled) {
  ScriptedPrompter p;
  // Starts as true, so the false below must come from the prompter.
  bool answer = true;
  EXPECT_NONFATAL_FAILURE(answer = p.Confirm(QStringLiteral("Найти следующий вариант?")),
                          "Найти следующий вариант?");
  EXPECT_FALSE(answer);
  EXPECT_NONFATAL_FAILURE(p.ShowMessage(QStringLiteral("Конец")), "unscripted message");
  std::optional<RgbColor> colour = kWhite;
  EXPECT_NONFATAL_FAILURE(colour = p.ChooseColor(), "colour chooser");
  EXPECT_FALSE(colour.has_value());
}

TEST(ScriptedPrompterTest, BoxOfAnotherKindThanScriptedFails) {
  ScriptedPrompter p;
  p.AnswerConfirm(true);
  EXPECT_NONFATAL_FAILURE(p.ShowMessage(QStringLiteral("Конец")), "expects a confirmation");
  EXPECT_TRUE(p.Confirm(QStringLiteral("Строка 0")));  // the answer is still there
}

TEST(ScriptedPrompterTest, UnusedAnswerFailsWhenThePrompterGoes) {
  // The inner block destroys the prompter while the macro is still collecting failures.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPrompter p;
        p.AcceptMessage();
      },
      "never used");
}
