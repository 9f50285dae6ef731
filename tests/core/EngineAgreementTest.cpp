// Both engines on every corpus puzzle the step-by-step one takes: the same
// answer (no solution, one, several) and the same solutions, in any order.
// A puzzle with a line without clues, which only the fast engine takes, has
// its solution checked against the clues.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cli/PuzzleFile.h"
#include "cli/SolveFile.h"
#include "support/ClueLines.h"

namespace fs = std::filesystem;

namespace {
fs::path TsnDir() { return fs::path(TESSELLON_SHARED_DIR) / "corpus" / "tsn"; }

const char* const kNoCorpus = "no_corpus";

// One engine or the other needs minutes on these: the step-by-step one on
// the first two, the fast one on the last two (which the step-by-step one
// refuses for their lines without clues).
const char* const kTooSlow[] = {"pynogram__LalaFrogKK.tsn", "pynogram__MLP.tsn",
                                "webpbn-survey__knotty.tsn", "webpbn-survey__faase.tsn"};

std::vector<std::string> CorpusFiles() {
  std::error_code error;
  if (!fs::is_directory(TsnDir(), error)) return {kNoCorpus};
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(TsnDir(), error))
    if (entry.path().extension() == ".tsn") files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

// What a report says about the number of solutions.
enum class Answer { NoSolution, One, Several, Other };

Answer AnswerOf(SolveStatus status) {
  switch (status) {
    case SolveStatus::None:
    case SolveStatus::Conflict:
      return Answer::NoSolution;
    case SolveStatus::Solved:
    case SolveStatus::Unique:
      return Answer::One;
    case SolveStatus::Multiple:
      return Answer::Several;
    default:
      return Answer::Other;
  }
}

class EngineAgreement : public ::testing::TestWithParam<std::string> {};

TEST_P(EngineAgreement, SameAnswerAndSolutions) {
  if (GetParam() == kNoCorpus) GTEST_SKIP() << "no corpus";
  for (const char* slow : kTooSlow)
    if (GetParam() == slow) GTEST_SKIP() << "too long for a test";
  const std::string path = (TsnDir() / GetParam()).string();
  const auto loaded = ReadPuzzleFile(path);
  ASSERT_TRUE(loaded.ok()) << loaded.error().Message;

  // Three solutions tell "several" apart; the exact engine stops there.
  SolveOptions options;
  options.MaxSolutions = 3;
  CollectingListener exactSolutions, fastSolutions;
  const SolveReport exact = SolveLoadedPuzzle(path, loaded.value(), options, exactSolutions);
  options.Engine = SolveEngine::Fast;
  const SolveReport fast = SolveLoadedPuzzle(path, loaded.value(), options, fastSolutions);
  if (exact.Status == SolveStatus::Invalid && exact.Message.rfind("Пустo: ", 0) == 0) {
    // The exact engine refuses a line without clues; the fast engine's
    // answer is checked against the clues instead.
    EXPECT_EQ(AnswerOf(fast.Status), Answer::One) << StatusName(fast.Status);
    ASSERT_EQ(fastSolutions.Solutions.size(), 1u);
    EXPECT_TRUE(FulfilsClues(loaded.value().puzzle, fastSolutions.Solutions[0]));
    return;
  }

  EXPECT_EQ(AnswerOf(fast.Status), AnswerOf(exact.Status))
      << StatusName(fast.Status) << " / " << StatusName(exact.Status);
  EXPECT_NE(AnswerOf(fast.Status), Answer::Other);
  std::vector<ByteGrid> a = exactSolutions.Solutions, b = fastSolutions.Solutions;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  // With three or more solutions each engine may list a different three.
  if (a.size() < 3)
    EXPECT_TRUE(a == b) << a.size() << " / " << b.size() << " solutions";
  else
    EXPECT_EQ(b.size(), 3u);
}

std::string NameOf(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char c : info.param)
    name += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c) : std::string("_");
  return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, EngineAgreement, ::testing::ValuesIn(CorpusFiles()), NameOf);
}  // namespace
