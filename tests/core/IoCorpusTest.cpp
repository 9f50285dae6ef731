// The foreign readers against real published puzzles: each must give the
// clues, clue colours and palette of its native twin in the corpus, and
// where the file carries a goal picture, the clues derived from it must be
// the clues the file gives.
#include <gtest/gtest.h>

#include <filesystem>

#include "io/PuzzleDraft.h"
#include "io/PuzzleFormats.h"
#include "io/TsnFormat.h"
#include "support/ClueLines.h"

namespace fs = std::filesystem;

namespace {

fs::path CorpusDir() { return fs::path(TESSELLON_SHARED_DIR) / "corpus"; }

// The corpus names a puzzle by its path with "/" turned into "__".
std::string IdOf(const fs::path& relative) {
  std::string id;
  for (const auto& part : relative.parent_path()) id += part.string() + "__";
  return id + relative.stem().string();
}

TEST(IoCorpus, ForeignFilesMatchTheirNativeTwins) {
  const fs::path original = CorpusDir() / "original";
  if (!fs::is_directory(original)) GTEST_SKIP() << "no corpus";
  int files = 0, goals = 0;
  for (const auto& entry : fs::recursive_directory_iterator(original)) {
    const PuzzleFormat format = FormatOfFileName(entry.path().string());
    if (format != PuzzleFormat::WebpbnXml && format != PuzzleFormat::Non &&
        format != PuzzleFormat::OlsakG)
      continue;
    SCOPED_TRACE(entry.path().string());
    const std::string id = IdOf(fs::relative(entry.path(), original));
    auto bytes = ReadPuzzleBytes(entry.path().string(), format);
    auto twinBytes =
        ReadPuzzleBytes((CorpusDir() / "tsn" / (id + ".tsn")).string(), PuzzleFormat::Tsn);
    ASSERT_TRUE(bytes.ok() && twinBytes.ok()) << id;
    auto read = ReadPuzzle(bytes.value(), format);
    ASSERT_TRUE(read.ok()) << read.error().Message;
    auto twin = ReadTsn(twinBytes.value());
    ASSERT_TRUE(twin.ok());
    const Puzzle& a = read.value().puzzle;
    const Puzzle& b = twin.value().puzzle;
    ASSERT_EQ(a.RowCount, b.RowCount);
    ASSERT_EQ(a.ColCount, b.ColCount);
    EXPECT_EQ(a.ColumnClueDepth, b.ColumnClueDepth);
    EXPECT_EQ(a.RowClueDepth, b.RowClueDepth);
    EXPECT_EQ(a.RowNumbers, b.RowNumbers);
    EXPECT_EQ(a.ColNumbers, b.ColNumbers);
    EXPECT_EQ(a.RowColors, b.RowColors);
    EXPECT_EQ(a.ColColors, b.ColColors);
    ASSERT_EQ(a.ColorCount, b.ColorCount);
    for (int i = 0; i < a.ColorCount; ++i) EXPECT_EQ(a.Palette[i], b.Palette[i]) << i;
    ++files;
    if (const auto& goal = read.value().Goal) {
      const auto rows = CluesOfRows(*goal);
      const auto cols = CluesOfCols(*goal);
      for (int r = 0; r < a.RowCount; ++r)
        EXPECT_EQ(AsPairs(rows[r]), LineClues(a, true, r)) << "row " << r;
      for (int c = 0; c < a.ColCount; ++c)
        EXPECT_EQ(AsPairs(cols[c]), LineClues(a, false, c)) << "col " << c;
      ++goals;
    }
  }
  EXPECT_GE(files, 50);
  EXPECT_GE(goals, 40);
}

}  // namespace
