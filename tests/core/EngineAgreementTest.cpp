// Both engines on every corpus puzzle the step-by-step one takes: the same
// answer (no solution, one, several) and the same solutions, in any order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/PuzzleFile.h"
#include "cli/SolveFile.h"

namespace fs = std::filesystem;

namespace {
fs::path TsnDir() { return fs::path(TESSELLON_SHARED_DIR) / "corpus" / "tsn"; }

const char* const kNoCorpus = "no_corpus";

// The step-by-step engine needs minutes on these; the fast engine's
// answers for them are checked against their published pictures.
const char* const kTooSlowForTheExactEngine[] = {"pynogram__LalaFrogKK.tsn", "pynogram__MLP.tsn"};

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
  for (const char* slow : kTooSlowForTheExactEngine)
    if (GetParam() == slow) GTEST_SKIP() << "the exact engine takes minutes";
  const std::string path = (TsnDir() / GetParam()).string();
  const auto loaded = ReadPuzzleFile(path);
  ASSERT_TRUE(loaded.ok()) << loaded.error().Message;

  // Three solutions tell "several" apart; the exact engine stops there.
  SolveOptions options;
  options.MaxSolutions = 3;
  CollectingListener exactSolutions, fastSolutions;
  const SolveReport exact = SolveLoadedPuzzle(path, loaded.value(), options, exactSolutions);
  if (exact.Status == SolveStatus::Invalid) GTEST_SKIP() << exact.Message;
  options.Engine = SolveEngine::Fast;
  const SolveReport fast = SolveLoadedPuzzle(path, loaded.value(), options, fastSolutions);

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
