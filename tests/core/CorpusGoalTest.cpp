// Every published puzzle that comes with its answer is built the way
// `tessellon-solve --solutions 2` builds it (with either engine), and the
// build must find that answer and no other. A puzzle with a row or column without clues must be
// refused instead, naming the first such line of the answer picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/PuzzleFile.h"
#include "cli/ReportFormat.h"
#include "cli/SolveFile.h"

namespace fs = std::filesystem;

namespace {

fs::path OriginalsDir() { return fs::path(TESSELLON_SHARED_DIR) / "corpus" / "original"; }

// Stands for the whole corpus when it is not there, so the absence shows as
// one skipped test rather than none.
const char* const kNoCorpus = "no_corpus";

// Corpus files relative to OriginalsDir, in a fixed order.
std::vector<std::string> FilesWithReadableFormats() {
  std::vector<std::string> files;
  std::error_code error;
  if (!fs::is_directory(OriginalsDir(), error)) return {kNoCorpus};
  for (const auto& entry : fs::recursive_directory_iterator(OriginalsDir(), error)) {
    const PuzzleFormat format = FormatOfFileName(entry.path().string());
    if (format == PuzzleFormat::WebpbnXml || format == PuzzleFormat::Non ||
        format == PuzzleFormat::OlsakG)
      files.push_back(fs::relative(entry.path(), OriginalsDir()).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> PictureText(const ByteGrid& picture) {
  std::vector<std::string> text;
  for (const ByteRow& row : picture) {
    std::string line;
    for (std::uint8_t v : row) line += CellChar(v);
    text.push_back(line);
  }
  return text;
}

// The refusal the build owes a picture with a line left blank: rows are
// checked before columns, the first blank one named.
std::string EmptyLineRefusal(const ByteGrid& goal) {
  const int rows = MatrixRows(goal), cols = MatrixCols(goal);
  for (int r = 0; r < rows; ++r)
    if (std::all_of(goal[r].begin(), goal[r].end(), [](std::uint8_t v) { return v == 0; }))
      return "Пустo: строка " + std::to_string(r);
  for (int c = 0; c < cols; ++c)
    if (std::all_of(goal.begin(), goal.end(), [c](const ByteRow& row) { return row[c] == 0; }))
      return "Пустo: столбец " + std::to_string(c);
  return {};
}

class CorpusGoal : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusGoal, BuildFindsExactlyTheGoal) {
  if (GetParam() == kNoCorpus) GTEST_SKIP() << "no corpus";
  const std::string path = (OriginalsDir() / GetParam()).string();
  const auto loaded = ReadPuzzleFile(path);
  ASSERT_TRUE(loaded.ok()) << loaded.error().Message;
  if (!loaded.value().Goal) GTEST_SKIP() << "the file carries no goal picture";
  const ByteGrid& goal = *loaded.value().Goal;
  ASSERT_EQ(MatrixRows(goal), loaded.value().puzzle.RowCount);
  ASSERT_EQ(MatrixCols(goal), loaded.value().puzzle.ColCount);

  SolveOptions options;
  options.MaxSolutions = 2;
  CollectingListener listener;
  const SolveReport report = SolveLoadedPuzzle(path, loaded.value(), options, listener);
  const std::vector<ByteGrid>& solutions = listener.Solutions;

  const std::string refusal = EmptyLineRefusal(goal);
  if (!refusal.empty()) {
    EXPECT_EQ(StatusName(report.Status), std::string("invalid"));
    EXPECT_EQ(report.Message, refusal);
    EXPECT_TRUE(solutions.empty());
    return;
  }
  EXPECT_TRUE(report.Status == SolveStatus::Solved || report.Status == SolveStatus::Unique)
      << StatusName(report.Status) << ": " << report.Message;
  ASSERT_EQ(solutions.size(), 1u) << StatusName(report.Status);
  EXPECT_EQ(report.SolutionCount, 1u);
  EXPECT_EQ(PictureText(solutions[0]), PictureText(goal));
  EXPECT_EQ(report.Picture, solutions[0]);
}

// The fast engine takes a line without clues as all background, so it must
// find the goal of every puzzle, those the build refuses included.
TEST_P(CorpusGoal, FastEngineFindsExactlyTheGoal) {
  if (GetParam() == kNoCorpus) GTEST_SKIP() << "no corpus";
  // Searches of minutes; tessellon-solve --engine fast runs them by hand.
  for (const char* slow : {"webpbn-survey/knotty.non", "webpbn-survey/faase.non"})
    if (GetParam() == slow) GTEST_SKIP() << "too long for a test";
  const std::string path = (OriginalsDir() / GetParam()).string();
  const auto loaded = ReadPuzzleFile(path);
  ASSERT_TRUE(loaded.ok()) << loaded.error().Message;
  if (!loaded.value().Goal) GTEST_SKIP() << "the file carries no goal picture";
  SolveOptions options;
  options.Engine = SolveEngine::Fast;
  CollectingListener listener;
  const SolveReport report = SolveLoadedPuzzle(path, loaded.value(), options, listener);
  EXPECT_TRUE(report.Status == SolveStatus::Solved || report.Status == SolveStatus::Unique)
      << StatusName(report.Status) << ": " << report.Message;
  ASSERT_EQ(listener.Solutions.size(), 1u) << StatusName(report.Status);
  EXPECT_EQ(PictureText(listener.Solutions[0]), PictureText(*loaded.value().Goal));
}

// Test names from file paths: "webpbn-survey/knotty.non" gives
// "webpbn_survey__knotty_non".
std::string NameOf(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char c : info.param)
    name += c == '/'                                      ? std::string("__")
            : std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c)
                                                          : std::string("_");
  return name;
}

INSTANTIATE_TEST_SUITE_P(Originals, CorpusGoal, ::testing::ValuesIn(FilesWithReadableFormats()),
                         NameOf);

}  // namespace
