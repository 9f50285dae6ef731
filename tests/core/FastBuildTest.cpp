// The window's build with the fast engine, through a scripted host: what the
// user is asked and told, and in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeSolverHost.h"
#include "PuzzleText.h"
#include "solver/fastbuild/FastBuild.h"

namespace {
// A user who takes a second over every question.
class SlowUser : public FakeSolverHost {
 public:
  bool Confirm(const std::string& text) override {
    Clock += 1000;
    return FakeSolverHost::Confirm(text);
  }
};

struct Built {
  BuildOutcome Outcome;
  std::vector<std::string> Picture;
};

Built Build(const std::vector<std::string>& rows, const std::vector<std::string>& cols,
            FakeSolverHost& host) {
  Puzzle puzzle = MakePuzzle(rows, cols, 2);
  SolverFlags flags;
  flags.TraceMode = true;  // not read: the fast engine shows no lines
  Built built;
  built.Outcome = RunFastBuild(puzzle, flags, host);
  built.Picture = PictureText(puzzle);
  return built;
}

std::vector<std::string> PanelTexts(const FakeSolverHost& host, int panel) {
  std::vector<std::string> texts;
  for (const auto& [p, text] : host.StatusLog)
    if (p == panel) texts.push_back(text);
  return texts;
}

TEST(FastBuild, EverySolutionIsAskedAboutAndTheTimeLeavesTheQuestionsOut) {
  SlowUser host;
  host.ClockStep = 1;
  host.Answers = {true, true};
  const Built built = Build({"1", "1"}, {"1", "1"}, host);
  EXPECT_EQ(host.Questions, (std::vector<std::string>(2, "Найти следующий вариант?")));
  EXPECT_EQ(host.Messages, std::vector<std::string>{"Больше вариантов нет"});
  EXPECT_EQ(host.SearchControls, (std::vector<bool>{true, false}));
  const std::vector<std::string> counts = PanelTexts(host, 1);
  EXPECT_EQ(counts.front(), "Найдено вариантов: 1");
  EXPECT_EQ(counts.back(), "Найдено вариантов: 2");
  EXPECT_EQ(built.Outcome.VariantCount, 2u);
  // Two seconds of questions, a few clock ticks of engine.
  EXPECT_LT(built.Outcome.TotalMs, 1000u);
  const std::string time = host.Status[0];
  ASSERT_EQ(time.rfind("Время: ", 0), 0u) << time;
  EXPECT_LT(std::stoul(time.substr(std::string("Время: ").size())), 1000u) << time;
  EXPECT_EQ(host.Log.back(), "message Больше вариантов нет");
}

TEST(FastBuild, APictureDecidedWithoutSearchEndsWithoutAQuestion) {
  FakeSolverHost host;
  const Built built = Build({"2", "0", "1"}, {"1 1", "1"}, host);
  EXPECT_TRUE(host.Questions.empty());
  EXPECT_EQ(host.Messages, std::vector<std::string>{"Конец"});
  EXPECT_EQ(host.Status[1], "Найдено вариантов: 1");
  EXPECT_EQ(built.Picture, (std::vector<std::string>{"##", "..", "#."}));
  EXPECT_EQ(built.Outcome.Result, DeductionResult::Solved);
}

TEST(FastBuild, ContradictingCluesAreNamedAndCancelLeavesWhatWasDecided) {
  FakeSolverHost conflict;
  const Built contradicted = Build({"2", "0"}, {"2", "1"}, conflict);
  ASSERT_EQ(conflict.Messages.size(), 1u);
  EXPECT_EQ(conflict.Messages[0].rfind("Некорректное условие: ", 0), 0u) << conflict.Messages[0];
  EXPECT_EQ(contradicted.Outcome.Result, DeductionResult::Conflict);

  // Cancel pressed at once: no solution shown, the puzzle's picture is what
  // the engine had decided, and the closing message is the search's.
  FakeSolverHost cancelled;
  Puzzle puzzle = MakePuzzle({"1", "1", "1", "1"}, {"1", "1", "1", "1"}, 2);
  SolverFlags flags;
  cancelled.OnProcessMessages = [&] { flags.CancelRequested = true; };
  const BuildOutcome outcome = RunFastBuild(puzzle, flags, cancelled);
  EXPECT_TRUE(cancelled.Questions.empty());
  EXPECT_EQ(cancelled.Messages, std::vector<std::string>{"Больше вариантов нет"});
  EXPECT_EQ(outcome.VariantCount, 0u);
  EXPECT_EQ(PictureText(puzzle), (std::vector<std::string>(4, "????")));
}
}  // namespace
