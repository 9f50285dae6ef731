/*
 * Checks two calls of the puzzle formats: choosing a format from a file name, and reading bytes in
 * a chosen format.
 */
#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "io/PuzzleFormats.h"

namespace {

TEST(PuzzleFormats, ExtensionChoosesTheFormatCaseSensitively) {
  // All-lower and all-upper extensions match where both are listed, mixed case does not, and a dot
  // in a directory name does not count.
  const std::pair<const char*, PuzzleFormat> cases[] = {
      {"a.tsn", PuzzleFormat::Tsn},
      {"/x/A.TSN", PuzzleFormat::Tsn},
      {"a.Tsn", PuzzleFormat::Unsupported},
      {"a.cwd", PuzzleFormat::Cwd},
      {"a.CWD", PuzzleFormat::Cwd},
      {"a.Cwd", PuzzleFormat::Unsupported},
      {"a.xml", PuzzleFormat::WebpbnXml},
      {"a.non", PuzzleFormat::Non},
      {"a.g", PuzzleFormat::OlsakG},
      {"noext", PuzzleFormat::Unsupported},
      {"dir.tsn/file", PuzzleFormat::Unsupported},
      {"a.tsn.bak", PuzzleFormat::Unsupported},
  };
  for (const auto& [name, format] : cases) EXPECT_EQ(FormatOfFileName(name), format) << name;
}

TEST(PuzzleFormats, UnsupportedIsRefusedWithTheWindowsText) {
  auto read = ReadPuzzle(BytesOf("2\n2\n"), PuzzleFormat::Unsupported);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().Message, "Неподдерживаемый формат файла");
  // Reading under a supported format succeeds, so the reader does not simply refuse everything.
  EXPECT_TRUE(ReadPuzzle(BytesOf("1\n1\n1\n\n1\n"), PuzzleFormat::Cwd).ok());
}

}  // namespace
